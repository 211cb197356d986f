#pragma once

namespace sg {

class Layouts;

/// Teaches the layout loader the game's own element, `<rich>`.
void defineKitElements(Layouts& layouts);

}  // namespace sg
