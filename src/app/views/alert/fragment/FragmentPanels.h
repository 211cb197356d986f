#pragma once

// The panels of the fragment activity's page, each filled in from the model as it stands.
namespace sg {

class Node;

void showPhoneFragments(Node& panel);
void showFragmentSign(Node& panel);
void showFragmentDraw(Node& panel);
void showRedFragments(Node& panel);

/// Chooses between the sign button and the one that says it is done.
void showSignButton(Node& panel, bool canSign);
/// A slot of the draw, from 1.
Node& drawSlot(Node& panel, int slot);

}  // namespace sg
