// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/control.h"

#include <QStringList>

#include <functional>

namespace tk {

class DropDownList;

// A drop-down list without an edit field, rows of fixed height.
class TComboBox : public TControl {
public:
    explicit TComboBox(QWidget *parent);

    void setItems(const QStringList &items);
    void setItemHeight(int height);
    void setDropDownCount(int rows);

    // The text of the selected entry; empty while none is selected.
    QString Text() const;
    int ItemIndex() const;
    void setItemIndex(int index);

    void setAccessibleDescription(const QString &description);

    void DropDown();
    bool DroppedDown() const;
    void CloseUp();

    // For tests: the rows, a choice made as a user makes it (the entry
    // selected, then OnChange), and the dropped-down list's own widget,
    // which takes the keys while it is open.
    QStringList Items() const;
    void Choose(int index);
    QWidget *ListWidget() const;

    // Raised each time the user chooses an entry.
    std::function<void()> OnChange;

protected:
    void scaleChanged() override;
    void drawPartsIn(QStyle *style) override;

private:
    DropDownList *list_;
    QStyle *ownStyle_ = nullptr;
    int itemHeight_ = 16;
    bool handling_ = false;
};

} // namespace tk
