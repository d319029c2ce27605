// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/su_field.h"

#include <QWidget>

#include <optional>

namespace orvanta {

// Draws a Su-Field model in the course's notation, as the pictures and the
// legend do: a triangle for a complete Su-Field of three elements, a solid
// arrow for an action that is enough, a dashed one for an insufficient
// action, a wavy one for a harmful action, two heads for an interaction.
// A screen reader gets the model in words as its description.
class ModelCanvas : public QWidget {
    Q_OBJECT

public:
    explicit ModelCanvas(const QString &name, QWidget *parent = nullptr);

    void setModel(const std::optional<model::Model> &model);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<model::Model> model_;
};

} // namespace orvanta
