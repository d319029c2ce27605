// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reference/reference_pack.h"

#include <QImage>
#include <QList>

#include <memory>

class QPagedPaintDevice;
class QTextDocument;

namespace orvanta {

// A standard on paper: its number and title, class and group, the rule,
// the model, the examples and the related standards as the description
// gives them, and its illustrations.
std::unique_ptr<QTextDocument> standardCardDocument(const ReferenceText &text, const QList<QImage> &pictures);

// The 84 rows of the catalogue by class, on one or two pages.
std::unique_ptr<QTextDocument> entryListDocument();

// The pictures of a standard for print: each decoded whole, from its twin
// drawn at twice the density when it has one. A picture that cannot be
// read is left out and its reason given in `failures`.
QList<QImage> cardPictures(int entry, QStringList *failures = nullptr);

// Lays a document out on A4 pages with margins of 2 cm, on a printer or a
// PDF writer.
void printOnA4(QTextDocument &document, QPagedPaintDevice &device);

// The document as an A4 PDF, in memory.
QByteArray pdfOnA4(QTextDocument &document);

// Saves a document as an A4 PDF file, whole or not at all; false when the
// file cannot be written.
bool saveAsPdf(QTextDocument &document, const QString &path);

} // namespace orvanta
