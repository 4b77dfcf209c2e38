#pragma once
// The fixed texts of the configuration screen: the frame, and the seven label blocks that stand
// out while their field is being entered.

#include <span>
#include <string_view>

namespace planka {

struct PlacedText {
  int row;
  int column;
  std::string_view text;
};

enum class LabelBlock {
  VoltsPhase = 1,
  VoltageDip,
  Fuel,
  Altitude,
  Temperature,
  Lighting,
  Project,
};

inline constexpr int kLabelBlockCount = 7;

// Frame texts drawn in HIGHLIGHTED colours, and those drawn in NORMAL colours.
std::span<const PlacedText> highlightedFrameTexts();
std::span<const PlacedText> normalFrameTexts();

// The texts of one label block.
std::span<const PlacedText> labelBlockTexts(LabelBlock block);

}  // namespace planka
