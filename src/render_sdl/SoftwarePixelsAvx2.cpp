// Compiled for AVX2 (see src/CMakeLists.txt); called only on a processor that has it.
#include "SoftwarePixels.h"

#if defined(BRINDLEMOOR_AVX2_PIXELS)
#include "PixelKernels.h"

namespace RenderSdl {

// Each template here fixes the kernel's first argument to PixelKernels::Avx2 and hands the rest on
// unchanged, so the pixel arithmetic lives in PixelKernels and a change to it belongs there. Alpha
// stays a template argument, which makes the caller choose the variant at compile time.
template <bool Alpha>
void BlendRowAvx2(std::uint32_t* row, int count, SDL_Color colour) {
    PixelKernels::BlendRow<PixelKernels::Avx2, Alpha>(row, count, colour);
}

template <bool Alpha>
void CopyRowAvx2(std::uint32_t* row, const std::uint32_t* source, int count, SDL_Color modulation) {
    PixelKernels::CopyRow<PixelKernels::Avx2, Alpha>(row, source, count, modulation);
}

template <bool Alpha>
void CoverRowAvx2(std::uint32_t* row, const std::uint8_t* coverage, int count, SDL_Color colour) {
    PixelKernels::CoverRow<PixelKernels::Avx2, Alpha>(row, coverage, count, colour);
}

template <bool Alpha>
void BlendRectAvx2(std::uint32_t* window, std::ptrdiff_t pitch, int width, int height, SDL_Color colour) {
    PixelKernels::BlendRect<PixelKernels::Avx2, Alpha>(window, pitch, width, height, colour);
}

// The target and the source have separate pitches because the two images may have different row
// strides; swapping the two arguments would still compile, as both are the same signed type.
template <bool Alpha>
void CopyRectAvx2(std::uint32_t* window, std::ptrdiff_t pitch, const std::uint32_t* source, std::ptrdiff_t sourcePitch, int width, int height,
                  SDL_Color modulation) {
    PixelKernels::CopyRect<PixelKernels::Avx2, Alpha>(window, pitch, source, sourcePitch, width, height, modulation);
}

template <bool Alpha>
void CoverRectAvx2(std::uint32_t* window, std::ptrdiff_t pitch, const std::uint8_t* coverage, std::ptrdiff_t coveragePitch, int width,
                   int height, SDL_Color colour) {
    PixelKernels::CoverRect<PixelKernels::Avx2, Alpha>(window, pitch, coverage, coveragePitch, width, height, colour);
}

// The template bodies are visible only in this source, so callers elsewhere link against the
// instantiations listed here. Each function needs both values of Alpha: leaving one out still
// compiles here and fails at link time where that variant is used. A changed signature above has
// to be repeated in this list.
template void BlendRectAvx2<false>(std::uint32_t*, std::ptrdiff_t, int, int, SDL_Color);
template void BlendRectAvx2<true>(std::uint32_t*, std::ptrdiff_t, int, int, SDL_Color);
template void CopyRectAvx2<false>(std::uint32_t*, std::ptrdiff_t, const std::uint32_t*, std::ptrdiff_t, int, int, SDL_Color);
template void CopyRectAvx2<true>(std::uint32_t*, std::ptrdiff_t, const std::uint32_t*, std::ptrdiff_t, int, int, SDL_Color);
template void CoverRectAvx2<false>(std::uint32_t*, std::ptrdiff_t, const std::uint8_t*, std::ptrdiff_t, int, int, SDL_Color);
template void CoverRectAvx2<true>(std::uint32_t*, std::ptrdiff_t, const std::uint8_t*, std::ptrdiff_t, int, int, SDL_Color);
template void BlendRowAvx2<false>(std::uint32_t*, int, SDL_Color);
template void BlendRowAvx2<true>(std::uint32_t*, int, SDL_Color);
template void CopyRowAvx2<false>(std::uint32_t*, const std::uint32_t*, int, SDL_Color);
template void CopyRowAvx2<true>(std::uint32_t*, const std::uint32_t*, int, SDL_Color);
template void CoverRowAvx2<false>(std::uint32_t*, const std::uint8_t*, int, SDL_Color);
template void CoverRowAvx2<true>(std::uint32_t*, const std::uint8_t*, int, SDL_Color);

}  // namespace RenderSdl
#endif
