#pragma once

#include <string_view>

namespace sg {

class EditBox;
class TestInput;

/// Gives a titled field of a page a typing box of its size, place, name and text whose font shows `sample`
/// whole, where the field's own font is too big for it; the box's callback is left to the caller.
EditBox* fitFieldFont(TestInput& field, std::string_view sample);

}  // namespace sg
