#pragma once

// Measures the screens share, in twips.

// The work area beside a window's navigation strip, where its panels lie.
constexpr int kWorkAreaWidth = 9735;
constexpr int kWorkAreaHeight = 8550;

// The picture buttons of strips, rows and Previous / Next pairs.
constexpr int kButtonWidth = 2280;
constexpr int kButtonHeight = 645;
