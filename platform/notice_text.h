#pragma once

#include <QString>
#include <QStringList>

// How the program's notices put names and sentences together in the user's
// language, so that every notice quotes, lists and runs on its sentences
// the same way.

// Each name quoted as the language quotes names ("…", „…“, « … », 「…」) and
// the quoted names listed as it lists them (", ", "、"). A short name keeps
// its spaces from breaking the line, so "PROFILE 1" is never split into
// "PROFILE" and "1" on two lines; a long one may still wrap where it has
// spaces, so a box need not grow wider than the screen for it.
QString quoted_names(const QStringList& names);

// The sentences one after another: a space between them, none after an
// ideographic full stop, as Chinese and Japanese text runs on.
QString joined_sentences(const QStringList& sentences);
