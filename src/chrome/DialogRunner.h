#pragma once

class QDialog;

namespace vorlen {

// Runs a dialog to its end, then takes down the popups it left shown: a completer's list
// (the file dialogs' name field has one) is a window of its own, which hiding the dialog
// does not hide, so it would stay drawn over whatever is below.
int runDialog(QDialog& dialog);

// Makes a dialog opened from a window that bypasses the window manager (the capture overlay)
// come above it: the window manager stacks its windows under such a window, so the dialog
// bypasses it too and takes the keyboard focus itself once shown.
void placeAboveOverlay(QDialog& dialog);

} // namespace vorlen
