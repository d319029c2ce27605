// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window_view.h"

#include <QString>

namespace orvanta {

// The hints the buttons show, which a screen reader also reads.
inline const QString ResetHint = QStringLiteral("Сброс в исходное состояние");
inline const QString InfoHint = QStringLiteral("Общая информация и учебные задачи");
inline const QString ExitHint = QStringLiteral("Закрыть окно");
inline const QString PictureHint = QStringLiteral("Просмотр рисунков по очереди");

// The control that has the keyboard focus, as far as what is said differs.
enum class Focus { Other, Yes, No, Reset, Info, Picture, Catalogue };

// What a screen reader is told of each control that speaks of the window
// around it. A screen reader presents the focused control with its
// description, so each description carries what a sighted user reads
// around the control; the focused one also carries what the last action
// changed, since a screen reader hears nothing of the labels.
struct SpokenDescriptions {
    QString yes;
    QString no;
    QString reset;
    QString info;
    QString picture;
    QString catalogue;

    bool operator==(const SpokenDescriptions &) const = default;
};

// `pictureInWords` is what the picture pane shows, in words; `pictureCount`
// how many illustrations the chosen standard has.
SpokenDescriptions spokenDescriptions(const WindowView &view, Focus focus, const QString &pictureInWords,
                                      const QString &pictureCount);

} // namespace orvanta
