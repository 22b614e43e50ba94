#pragma once

namespace kalmoren::ui {

// Qt's own texts (key names, the standard dialogs, screen reader actions) in
// Japanese, like the rest of the window, whatever the desktop's language.
// Returns whether Qt's Japanese translation was found; without it they stay
// in English.
bool translateQtTexts();

} // namespace kalmoren::ui
