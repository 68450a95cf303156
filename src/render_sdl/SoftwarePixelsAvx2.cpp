// Compiled for AVX2 (see src/CMakeLists.txt); called only on a processor that has it.
#include "SoftwarePixels.h"

#if defined(BRINDLEMOOR_AVX2_PIXELS)
#include "PixelKernels.h"

namespace RenderSdl {

template <bool Alpha>
void BlendRowAvx2(std::uint32_t* row, int count, SDL_Color colour) {
    PixelKernels::BlendRow<PixelKernels::Avx2, Alpha>(row, count, colour);
}

template <bool Alpha>
void CopyRowAvx2(std::uint32_t* row, const std::uint32_t* source, int count, SDL_Color modulation) {
    PixelKernels::CopyRow<PixelKernels::Avx2, Alpha>(row, source, count, modulation);
}

template void BlendRowAvx2<false>(std::uint32_t*, int, SDL_Color);
template void BlendRowAvx2<true>(std::uint32_t*, int, SDL_Color);
template void CopyRowAvx2<false>(std::uint32_t*, const std::uint32_t*, int, SDL_Color);
template void CopyRowAvx2<true>(std::uint32_t*, const std::uint32_t*, int, SDL_Color);

}  // namespace RenderSdl
#endif
