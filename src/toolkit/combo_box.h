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

    // Raised each time the user chooses an entry.
    std::function<void()> OnChange;

private:
    DropDownList *list_;
    bool handling_ = false;
};

} // namespace tk
