/*
 * Binds the bars' data to live game values, looking up each currency by the id in the balance
 * data.
 */
#include "UI/Models/CommonScreen/CommonScreenData.h"

namespace UI::Models::CommonScreen {

// The ids are copied, but the properties are kept by reference, so selectedBottom must outlive
// this object just as the modules must.
CommonScreenData::CommonScreenData(const GameLogic::Modules::Resource::IResourceModule& resources,
                                   const GameLogic::Modules::Rank::IRankModule& rank, const Balance::MiscData& misc,
                                   const ReadOnly<BottomPanelElementType>& selectedBottom, Elements elements)
    : _rank(rank.Rank()),
      _primaryItem(misc.PrimaryResourceId),
      _trade(resources.GetResource(misc.PrimaryResourceId)),
      _softItem(misc.SoftCurrencyId),
      _science(resources.GetResource(misc.SoftCurrencyId)),
      _hardItem(misc.HardCurrencyId),
      _premium(resources.GetResource(misc.HardCurrencyId)),
      _selectedBottom(selectedBottom),
      _elements(std::move(elements)) {}

}  // namespace UI::Models::CommonScreen
