#pragma once

#include <string>
#include <string_view>

namespace sg {

class Node;
struct RewardItem;

/// As much of a plain text as fits, and "..." if there was more. A wide character is two units.
std::string abridgeText(std::string_view text, int maxUnits);
/// The same for markup, on one line. Only what it shows counts, a picture as a wide character; its tags stay
/// whole, and those open at the cut are closed there.
std::string abridgeMarkup(std::string_view markup, int maxUnits);

/// Fills in the "imgIcon" and the "labCount" below `node`.
void showAttachment(Node& node, const RewardItem& item);

}  // namespace sg
