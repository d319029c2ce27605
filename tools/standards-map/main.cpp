// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the map of the standards as a Graphviz graph, from the same data
// and catalogue the reference window uses; refuses data that name
// anything the catalogue does not have.

#include "reference/standards_map.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvanta-standards-map OUTPUT.dot\n");
        return 2;
    }
    const orvanta::StandardsMap map = orvanta::parseStandardsMap(orvanta::standardsMapData());
    for (const QString &fault : map.faults)
        std::fprintf(stderr, "standards map: %s\n", qPrintable(fault));
    if (!map.faults.isEmpty())
        return 1;
    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    output.write(orvanta::standardsMapDot(map).toUtf8());
    return 0;
}
