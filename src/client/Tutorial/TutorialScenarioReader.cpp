/*
 * Turns the JSON files of the scenario folder into checked scenarios in load order. Load sorts the
 * entries, and for each one Read parses the text and passes the result to Checker, which walks
 * conditions and steps recursively and throws at the first problem. ScenarioCatalog::Of collects
 * the ids that Checker looks names up in, so the catalog has to come from the same balance and
 * speech points the scenarios will run against. A refusal travels as an exception to the loop in
 * Load, which logs it and goes on with the next file.
 */
#include "Tutorial/TutorialScenarioReader.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <unordered_map>

#include "errors/Error.h"
#include "errors/ErrorText.h"
#include "json/Codec.h"
#include "log/EngineLog.h"

namespace Tutorial {

// Items is the union of resource, generator and researcher ids, because a HaveItems condition may
// name any of the three, while the narrower sets serve the conditions that accept one kind only. A
// list missing from the balance adds nothing, so a scenario naming an id of that kind is refused.
ScenarioCatalog ScenarioCatalog::Of(const Balance::GameBalance& mainBalance, const std::vector<std::string>& speechPoints) {
    ScenarioCatalog catalog;
    if (mainBalance.Resources)
        for (const auto& resource : *mainBalance.Resources) catalog.Items.insert(resource.Id.ToString());
    if (mainBalance.Generators)
        for (const auto& generator : *mainBalance.Generators) {
            catalog.Items.insert(generator.Id.ToString());
            catalog.Generators.insert(generator.Id.ToString());
        }
    if (mainBalance.Researchers)
        for (const auto& researcher : *mainBalance.Researchers) {
            catalog.Items.insert(researcher.Id.ToString());
            catalog.Researchers.insert(researcher.Id.ToString());
        }
    if (mainBalance.TimeSkips)
        for (const auto& timeSkip : *mainBalance.TimeSkips) catalog.TimeSkips.insert(timeSkip.Id.ToString());
    catalog.SpeechPoints.insert(speechPoints.begin(), speechPoints.end());
    return catalog;
}

namespace {

// Walks a read scenario and refuses what the game could not run.
class Checker final {
public:
    explicit Checker(const ScenarioCatalog& catalog) : _catalog(catalog) {}

    void Scenario(const TutorialScenario& scenario) {
        // Id and Steps are tested before anything else because the lines below dereference them,
        // and Load later reads the Id without a test of its own.
        if (!scenario.Id) Fail("no Id");
        if (scenario.Id->ToString().empty()) Fail("an empty Id");
        if (!scenario.Steps) Fail("no Steps");
        for (const auto* condition : {&scenario.StartCondition, &scenario.CompleteCondition, &scenario.ForceCompleteCondition,
                                      &scenario.SkipCondition})
            if (*condition) Condition(**condition, 0);
        // A skip step passes two checks: SkipStep for the actions that would wait, then the
        // ordinary Step check for unknown ids.
        for (const auto& step : scenario.SkipActions) {
            SkipStep(step);
            Step(step, 0);
        }
        Steps(*scenario.Steps, 0);
    }

private:
    [[noreturn]] static void Fail(const std::string& reason) { throw Platform::FormatError(reason); }

    // Returns the depth for the contents of a nesting element. With MaxNesting at 16, a call at
    // depth 15 returns 16 and passes, while one at depth 16 throws; this also bounds the recursion
    // of Condition and Step.
    static int Deeper(int depth, const char* what) {
        if (depth + 1 > TutorialScenarioReader::MaxNesting)
            Fail(std::string(what) + " nested deeper than " + std::to_string(TutorialScenarioReader::MaxNesting) + " levels");
        return depth + 1;
    }

    void Known(const std::unordered_set<std::string>& known, const std::string& id, const char* what) const {
        if (!known.contains(id)) Fail("unknown " + std::string(what) + " \"" + id + "\"");
    }

    void Condition(const ::Tutorial::Condition& condition, int depth) {
        if (condition.HaveItems && condition.HaveItems->Items)
            for (const auto& item : *condition.HaveItems->Items) Known(_catalog.Items, item.ItemId.ToString(), "item");
        if (condition.Or) {
            if (!condition.Or->Conditions) Fail("Or without Conditions");
            // Or shares one depth count with While, If and Wait, so an Or inside a While starts
            // from the depth the While has already used.
            const int inner = Deeper(depth, "Or");
            for (const auto& nested : *condition.Or->Conditions) Condition(nested, inner);
        }
        if (condition.GeneratorStatus) Known(_catalog.Generators, condition.GeneratorStatus->ItemId.ToString(), "generator");
        if (condition.ResearcherLevel)
            Known(_catalog.Researchers, condition.ResearcherLevel->ResearcherId.ToString(), "researcher");
    }

    void Steps(const std::vector<::Tutorial::Step>& steps, int depth) {
        for (const auto& step : steps) Step(step, depth);
    }

    void OptionalSteps(const std::shared_ptr<std::vector<::Tutorial::Step>>& steps, int depth) {
        if (steps) Steps(*steps, depth);
    }

    void Step(const ::Tutorial::Step& step, int depth) {
        // The step's own condition is checked at the step's depth; conditions belonging to While,
        // If or Wait count one level deeper, like the steps inside them.
        if (step.Condition) Condition(*step.Condition, depth);
        if (step.ShowSpeech && !_catalog.SpeechPoints.contains(step.ShowSpeech->PlaceId))
            Fail("no speech point \"" + step.ShowSpeech->PlaceId + "\"");
        if (step.While) {
            if (!step.While->Steps) Fail("While without Steps");
            const int inner = Deeper(depth, "While");
            if (step.While->WhileCondition) Condition(*step.While->WhileCondition, inner);
            Steps(*step.While->Steps, inner);
        }
        if (step.If) {
            const int inner = Deeper(depth, "If");
            if (step.If->IfCondition) Condition(*step.If->IfCondition, inner);
            // Either branch of an If may be absent, unlike the Steps of a While.
            OptionalSteps(step.If->Then, inner);
            OptionalSteps(step.If->Else, inner);
        }
        if (step.Wait) {
            // Written as !(> 0) so that a NaN is refused too.
            if (!step.Wait->Condition && !(step.Wait->Seconds > 0.0f)) Fail("a Wait with neither a Condition nor positive Seconds");
            const int inner = Deeper(depth, "Wait");
            if (step.Wait->Condition) Condition(*step.Wait->Condition, inner);
        }
        if (step.AddTimeWrap) Known(_catalog.TimeSkips, step.AddTimeWrap->TimeSkipId.ToString(), "time skip");
    }

    // Skip steps run and are completed in the same pass: they may neither wait for a condition nor
    // hold an action that finishes later.
    static void SkipStep(const ::Tutorial::Step& step) {
        if (step.Condition) Fail("a skip step with a Condition");
        // Picks the name of the first waiting action for the message. A ShowSpeech with WaitClick
        // is accepted when IsHide is set, and a step with several waiting actions reports only the
        // first in this order.
        const char* waiting = step.ShowSpeech && step.ShowSpeech->WaitClick && !step.ShowSpeech->IsHide ? "ShowSpetch with WaitClick"
                              : step.WaitClick                                                       ? "WaitClick"
                              : step.While                                                           ? "While"
                              : step.If                                                              ? "If"
                              : step.Wait                                                            ? "Wait"
                                                                                                     : nullptr;
        if (waiting) Fail(std::string("a skip step with an action that waits (") + waiting + ")");
    }

    const ScenarioCatalog& _catalog;
};

// The level of a "lvl<N>-" prefix, or none.
std::optional<long long> PrefixLevel(std::string_view name) {
    constexpr std::string_view prefix = "lvl";
    if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
    const char* begin = name.data() + prefix.size();
    const char* end = name.data() + name.size();
    long long level = 0;
    auto [next, error] = std::from_chars(begin, end, level);
    // "lvl12-intro" stops at the dash and gives 12, while "lvl12" reaches the end and gives none.
    // The end test must precede the read of *next. The sign test is needed because from_chars
    // accepts a minus, so "lvl-3-x" would otherwise be level -3. A number too large for long long
    // sets the error and counts as no prefix.
    if (error != std::errc{} || next == begin || next == end || *next != '-' || *begin == '-' || *begin == '+')
        return std::nullopt;
    return level;
}

}  // namespace

std::shared_ptr<TutorialScenario> TutorialScenarioReader::Read(std::string_view text, const ScenarioCatalog& catalog) {
    Platform::Json::ReadOptions options;
    // The size limit is handed to the parser, so an oversized text is refused there and never
    // reaches Checker.
    options.MaxTextBytes = MaxFileBytes;
    auto scenario = std::make_shared<TutorialScenario>();
    Platform::Json::ReadText(text, *scenario, options);
    Checker(catalog).Scenario(*scenario);
    return scenario;
}

bool TutorialScenarioReader::LoadsBefore(std::string_view a, std::string_view b) {
    const auto levelA = PrefixLevel(a);
    const auto levelB = PrefixLevel(b);
    // When just one name has a level, that name goes first. Equal levels fall through to the plain
    // name comparison: "lvl02-b" and "lvl2-a" are both level 2, and "lvl02-b" loads first because
    // '0' sorts before '2'. The result must stay a strict ordering, since the sort in Load depends
    // on it.
    if (levelA.has_value() != levelB.has_value()) return levelA.has_value();
    if (levelA && *levelA != *levelB) return *levelA < *levelB;
    return a < b;
}

std::vector<std::shared_ptr<TutorialScenario>> TutorialScenarioReader::Load(const Platform::IResourceFolder& resources,
                                                                            const ScenarioCatalog& catalog) {
    auto entries = resources.ListFolder(Folder);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Platform::ResourceEntry& a, const Platform::ResourceEntry& b) { return LoadsBefore(a.Name, b.Name); });
    std::vector<std::shared_ptr<TutorialScenario>> scenarios;
    std::unordered_map<std::string, std::string> owners;  // id -> the file that holds it
    for (const auto& entry : entries) {
        // The try sits inside the loop, so a failure costs one file only; an error from ListFolder
        // above is not caught here and reaches the caller.
        try {
            auto text = resources.LoadText(entry.Path);
            if (!text) throw Platform::FormatError("the file cannot be read");
            auto scenario = Read(*text, catalog);
            const auto& id = scenario->Id->ToString();
            // Files are visited in load order, so of two files with the same id the earlier one
            // keeps it. The id is recorded only after Read succeeds, so a refused file does not
            // block a later one from using its id.
            if (auto owner = owners.find(id); owner != owners.end())
                throw Platform::FormatError("the id \"" + id + "\" is already taken by " + owner->second);
            owners.emplace(id, entry.Path);
            scenarios.push_back(std::move(scenario));
        } catch (...) {
            Platform::EngineLog::Error("[TUTOR] Skipped scenario " + entry.Path + ": " + Platform::ErrorText(std::current_exception()));
        }
    }
    return scenarios;
}

}  // namespace Tutorial
