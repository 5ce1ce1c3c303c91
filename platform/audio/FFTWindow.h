#pragma once
// Window functions applied before the spectrum's FFT. All are the symmetric forms over N
// samples (n = 0..N-1, x = n / (N-1)):
//   Rectangular     1
//   Triangle        1 - |2x - 1|
//   Hamming         0.54 - 0.46 cos(2 pi x)
//   Hanning         0.5 - 0.5 cos(2 pi x)
//   Blackman        0.42 - 0.5 cos(2 pi x) + 0.08 cos(4 pi x)
//   BlackmanHarris  0.35875 - 0.48829 cos(2 pi x) + 0.14128 cos(4 pi x) - 0.01168 cos(6 pi x)
// Going down the list the main lobe widens and the leakage into far bands falls.
#include <array>
#include <string_view>
#include <utility>

#include "platform/core/FieldCodecFwd.h"

namespace ragbox {

enum class FFTWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

/// Weight of sample `n` of `size` under `window`.
float fftWindowValue(FFTWindow window, int n, int size);

template <>
struct EnumNames<FFTWindow> {
    static constexpr std::array<std::pair<FFTWindow, std::string_view>, 6> entries{{
        {FFTWindow::Rectangular, "Rectangular"},
        {FFTWindow::Triangle, "Triangle"},
        {FFTWindow::Hamming, "Hamming"},
        {FFTWindow::Hanning, "Hanning"},
        {FFTWindow::Blackman, "Blackman"},
        {FFTWindow::BlackmanHarris, "BlackmanHarris"},
    }};
};

}  // namespace ragbox
