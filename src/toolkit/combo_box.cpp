// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/combo_box.h"

#include "toolkit/application.h"
#include "toolkit/scaled_style.h"
#include "toolkit/window_font.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyledItemDelegate>

namespace tk {

class DropDownList : public QComboBox {
public:
    using QComboBox::QComboBox;

    bool droppedDown = false;

    void showPopup() override
    {
        droppedDown = true;
        QComboBox::showPopup();
        // With no entry chosen yet, no row is marked: the first Down key
        // goes to the first entry.
        if (currentIndex() < 0)
            view()->setCurrentIndex(QModelIndex());
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        droppedDown = false;
    }
};

namespace {

// Rows of one height, filled with the list's colour (highlight when
// selected), the text 2 pixels in from the left at the row's top.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    int rowHeight = 16;
    int textIndent = 2;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette &palette = option.palette;
        painter->fillRect(option.rect, selected ? palette.highlight() : palette.button());
        painter->setPen(selected ? palette.highlightedText().color() : palette.windowText().color());
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(textIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          index.data(Qt::DisplayRole).toString());
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), rowHeight};
    }
};

// The list drops down below the control and scrolls, rather than opening
// over it with the chosen row in place. The control's own parts are drawn
// at the form's scale.
class ListBelowStyle : public ScaledStyle {
public:
    using ScaledStyle::ScaledStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return ScaledStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TComboBox::TComboBox(QWidget *parent) : TControl(new DropDownList(parent)), list_(static_cast<DropDownList *>(widget()))
{
    list_->setEditable(false);
    ownStyle_ = new ListBelowStyle(1.0);
    ownStyle_->setParent(list_);
    list_->setStyle(ownStyle_);
    list_->setFont(windowFont(11));
    list_->setItemDelegate(new FixedRowDelegate(list_));
    list_->view()->setFont(windowFont(11));
    QPalette palette = list_->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    list_->setPalette(palette);
    list_->view()->setPalette(palette);
    list_->setCurrentIndex(-1);
    // Handled once the list has closed and the key that chose the entry is
    // done with. With a screen reader listening to the keyboard, Qt can
    // deliver the choosing key twice; the second choice then arrives while
    // the first one's error report is open, and is the same choice.
    QObject::connect(
        list_, &QComboBox::activated, list_,
        [this] {
            if (!OnChange || handling_)
                return;
            handling_ = true;
            Application().Dispatch(OnChange);
            handling_ = false;
        },
        Qt::QueuedConnection);
}

void TComboBox::setItems(const QStringList &items)
{
    list_->clear();
    list_->addItems(items);
    list_->setCurrentIndex(-1);
}

void TComboBox::setItemHeight(int height)
{
    itemHeight_ = height;
    static_cast<FixedRowDelegate *>(list_->itemDelegate())->rowHeight = qRound(height * Scale());
}

void TComboBox::scaleChanged()
{
    auto *rows = static_cast<FixedRowDelegate *>(list_->itemDelegate());
    rows->rowHeight = qRound(itemHeight_ * Scale());
    rows->textIndent = qRound(2 * Scale());
    const QFont font = windowFont(11, Scale(), list_->logicalDpiY());
    list_->setFont(font);
    list_->view()->setFont(font);
}

// The dropped-down list and its scroll bar take the form's style; the
// control itself keeps its own, at the scale.
void TComboBox::drawPartsIn(QStyle *style)
{
    TControl::drawPartsIn(style);
    QStyle *was = ownStyle_;
    ownStyle_ = new ListBelowStyle(Scale());
    ownStyle_->setParent(list_);
    list_->setStyle(ownStyle_);
    delete was;
}

void TComboBox::setDropDownCount(int rows) { list_->setMaxVisibleItems(rows); }

QString TComboBox::Text() const { return list_->currentText(); }
int TComboBox::ItemIndex() const { return list_->currentIndex(); }
void TComboBox::setItemIndex(int index) { list_->setCurrentIndex(index); }

void TComboBox::setAccessibleDescription(const QString &description)
{
    // While the list is dropped down a screen reader is in the list, not on
    // the control: it hears the description there too.
    list_->setAccessibleDescription(description);
    list_->view()->setAccessibleDescription(description);
}

void TComboBox::DropDown()
{
    // The list is dropped for the keyboard: closing it leaves the focus on
    // the control, not wherever the focus was before.
    list_->setFocus(Qt::OtherFocusReason);
    list_->showPopup();
}
bool TComboBox::DroppedDown() const { return list_->droppedDown; }
void TComboBox::CloseUp() { list_->hidePopup(); }

QStringList TComboBox::Items() const
{
    QStringList items;
    for (int i = 0; i < list_->count(); ++i)
        items.append(list_->itemText(i));
    return items;
}

void TComboBox::Choose(int index)
{
    list_->setCurrentIndex(index);
    Q_EMIT list_->activated(index);
}

QWidget *TComboBox::ListWidget() const { return list_->view(); }

} // namespace tk
