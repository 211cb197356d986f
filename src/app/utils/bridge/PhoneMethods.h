#pragma once

namespace sg {

namespace launch {
class NativeBackEnd;
}

// The operations of the application's bridge that each phone serves, beyond those it shares with the
// launcher's.
void addAndroidMethods(launch::NativeBackEnd& backEnd);
void addIosMethods(launch::NativeBackEnd& backEnd);

}  // namespace sg
