#pragma once

#include <QString>

#include <functional>

// Whether a caption shows whole in every place it is shown.
using caption_fits = std::function<bool(const QString&)>;

// How a key's macro is named to the user, the same in the Macro panel's list
// and in the picture's callout: its name, marked when the macro folder no
// longer holds a macro of that name. Where room is short the name is cut and
// ends in "…" until the caption shows whole; the mark is never cut, and no
// line may break inside one of its words. Every place given the same `fits`
// shows the same text.
QString macro_caption(const QString& name, bool missing, const caption_fits& fits);
