// Inference on the mean of the table, reached from its results.
#pragma once

#include <span>
#include <string_view>

#include "Cp437.h"
#include "Input.h"

namespace tarmelon::statistics {

// The line of the results that offers it.
inline constexpr std::string_view kInferenceLine =
    "Pulse I para el intervalo de confianza y la prueba t de la media."_cp;

// Waits for one of the buttons as WaitForButton does; the key I opens the inference on
// `values` meanwhile.
int WaitForButtonOrInference(std::span<const Button> buttons, std::span<const double> values);

}  // namespace tarmelon::statistics
