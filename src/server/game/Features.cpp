#include "server/game/Handlers.h"

// Declares a feature's one public function, which its file in features/ defines, and calls it.
#define ADD_FEATURE(add) \
  void add(Handlers&);   \
  add(handlers)

namespace sg::server {

Handlers allFeatures() {
  Handlers handlers;

  // The account
  ADD_FEATURE(addProfile);
  ADD_FEATURE(addDiamonds);
  ADD_FEATURE(addCloudCopy);

  // The board
  ADD_FEATURE(addRedBoxes);

  // Advertisements
  ADD_FEATURE(addAdvertisements);

  // Red packets
  ADD_FEATURE(addRedPackets);
  ADD_FEATURE(addBoxAndWheel);
  ADD_FEATURE(addCornucopia);

  // Cash-out
  ADD_FEATURE(addWithdrawals);
  ADD_FEATURE(addFreeTasks);
  ADD_FEATURE(addWdActivity);

  // Sign-in
  ADD_FEATURE(addSignIn);

  // Tasks
  ADD_FEATURE(addTasks);

  // Invitations
  ADD_FEATURE(addInvitations);

  // Fragments
  ADD_FEATURE(addFragments);

  // Mail
  ADD_FEATURE(addMail);

  return handlers;
}

}  // namespace sg::server
