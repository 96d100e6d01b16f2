#pragma once

class QString;
class QWidget;

// Gives the widget this style sheet unless it already has it.
//
// Qt repolishes a widget on every setStyleSheet, even with the text it
// already has, and the repolish hands the widget a new palette. The widget
// style draws frames, buttons and combo boxes once per palette and keeps the
// pictures in Qt's pixmap cache (QPixmapCache, 10 MB unless changed), so a
// restyle that changes nothing still draws and keeps a new set of pictures.
// Pages that restore their state on every keyboard connect restyle through
// here, so a reconnect with nothing changed keeps nothing.
void restyle(QWidget* widget, const QString& sheet);
