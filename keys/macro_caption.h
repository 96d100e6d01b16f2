#pragma once

#include <QString>
#include <QStringList>

// How a key's macro is named to the user, the same in the Macro panel's list
// and in the picture's callout: its name, marked when the macro folder no
// longer holds a macro of that name.
QString missing_macro_caption(const QString& name);
QString macro_caption(const QString& name, const QStringList& macro_names);
