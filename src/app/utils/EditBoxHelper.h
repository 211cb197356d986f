#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace sg {

class EditBox;
class Node;

/// For the debug pages: gives a field of a layout the plain look of a typing box.
namespace EditBoxHelper {

/// Puts in the field's place a box of its size, place, name and text, on `background` when that is a
/// stretchable frame and on the usual input frame otherwise, in black and 4 points smaller, with the field's
/// hint at the field's size. Its length is limited only by `maxLength`. None, and the node left alone, when
/// it is no field.
EditBox* replaceTextField(Node* field, std::optional<size_t> maxLength = std::nullopt,
                          std::string_view background = {});

}  // namespace EditBoxHelper

}  // namespace sg
