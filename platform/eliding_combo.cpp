#include "platform/eliding_combo.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>
#include <QStylePainter>

#include <algorithm>

eliding_combo::eliding_combo(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
    // In styles whose open list draws list items, an entry cut there keeps
    // its beginning, as in the closed list.
    view()->setTextElideMode(Qt::ElideRight);
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { mark_cut_entries(first, last); });
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to, const QVector<int>& roles) {
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                    mark_cut_entries(from.row(), to.row());
            });
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { show_current_tip(); });
}

// Measured in the polished font and style, the ones drawn with. A style
// sheet's style leaves drawing the entry to the application's style, which
// puts it in an edit field of its own, a pixel in from each side: the text
// shows whole only where both styles have room for it.
int eliding_combo::text_room() const
{
    ensurePolished();
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = false;
    option.frame = hasFrame();
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
        & QApplication::style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return field.width() - 2;
}

bool eliding_combo::shows_whole(const QString& text) const
{
    const int room = text_room();
    return fontMetrics().horizontalAdvance(text) <= room;
}

QString eliding_combo::shown_text() const
{
    const int room = text_room();
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, room);
}

// As QComboBox draws itself, with the current entry cut to the field.
void eliding_combo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = shown_text();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

// The open list draws its entries as menu items in some styles, cut in the
// middle where the list is narrower than they need; it is widened to its
// widest entry, within the screen.
void eliding_combo::showPopup()
{
    QComboBox::showPopup();
    QWidget* popup = view()->window();
    int widest = 0;
    for (int row = 0; row < count(); ++row)
        widest = std::max(widest, entry_width(itemText(row)));
    const int wanted = widest + popup->width() - view()->viewport()->width();
    if (wanted <= popup->width())
        return;
    const QRect screen_room = screen()->availableGeometry();
    QRect place = popup->geometry();
    place.setWidth(std::min(wanted, screen_room.width()));
    if (place.right() > screen_room.right())
        place.moveRight(screen_room.right());
    popup->setGeometry(place);
}

// The width of an entry drawn as a menu item, as a menu measures its items.
int eliding_combo::entry_width(const QString& text) const
{
    QStyleOptionMenuItem option;
    option.initFrom(this);
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.checkType = QStyleOptionMenuItem::NonExclusive;
    option.text = text;
    option.maxIconWidth = iconSize().width() + 4;
    option.font = font();
    option.fontMetrics = fontMetrics();
    const QSize text_size(fontMetrics().horizontalAdvance(text), fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_MenuItem, &option, text_size, this).width();
}

void eliding_combo::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    mark_all_entries();
}

void eliding_combo::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        mark_all_entries();
}

// The tool tip is data of its own role: setting it does not wake the watch
// on display texts again.
void eliding_combo::mark_cut_entries(int first, int last)
{
    const int room = text_room();
    const QFontMetrics metrics = fontMetrics();
    for (int row = first; row <= last; ++row) {
        const QString text = itemText(row);
        setItemData(row, metrics.horizontalAdvance(text) <= room ? QVariant() : QVariant(text), Qt::ToolTipRole);
    }
    show_current_tip();
}

void eliding_combo::mark_all_entries()
{
    if (count() > 0)
        mark_cut_entries(0, count() - 1);
}

void eliding_combo::show_current_tip()
{
    setToolTip(itemData(currentIndex(), Qt::ToolTipRole).toString());
}
