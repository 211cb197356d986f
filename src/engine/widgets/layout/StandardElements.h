#pragma once

namespace sg {

class Layouts;

/// Defines the engine's own elements: `node`, `image`, `text`, `button` and the rest.
void defineStandardElements(Layouts& layouts);

}  // namespace sg
