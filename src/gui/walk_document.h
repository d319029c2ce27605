// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

class QPagedPaintDevice;
class QTextDocument;

namespace orvanta {

struct Walk;

// A walk to hand in: a title, the date, the program's version, every
// question with its answer, the recommendation and the standards opened,
// each with its title.
class WalkDocument {
public:
    WalkDocument(const Walk &walk, const QDateTime &when, const QString &version);

    QString plainText() const;
    // The same, laid out for paper.
    void print(QPagedPaintDevice *device) const;
    // A PDF of the printed walk.
    QByteArray pdf() const;

private:
    QString html() const;

    const Walk &walk_;
    QDateTime when_;
    QString version_;
};

} // namespace orvanta
