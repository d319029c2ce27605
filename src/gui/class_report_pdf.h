// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "training/class_report.h"

#include <QByteArray>
#include <QString>

namespace orvanta {

// The class table as a printable PDF: A4 landscape, the title (the
// folder's name), the table, whose head repeats on every page, the files
// left out with their reasons and the count, «Страница N из M» at the foot
// of each page. Needs a QGuiApplication for its fonts, not a printer.
QByteArray classReportPdf(const training::ClassReport &report, const QString &folderName, const QString &version);

} // namespace orvanta
