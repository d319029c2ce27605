// SPDX-License-Identifier: GPL-3.0-or-later
// Converts a UTF-8 text to code page 1251 with CR LF line ends, the form
// the program reads. A character that code page 1251 lacks stops the
// build with the file and line that hold it.
#include <QFile>
#include <QStringConverter>
#include <QStringEncoder>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s INPUT.txt OUTPUT.txt\n", argv[0]);
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    QFile source(input);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read\n", argv[1]);
        return 1;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(source.readAll());
    if (utf8.hasError()) {
        std::fprintf(stderr, "%s: not valid UTF-8\n", argv[1]);
        return 1;
    }

    QStringEncoder cp1251("windows-1251", QStringEncoder::Flag::Stateless);
    QByteArray out;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QByteArray encoded = cp1251.encode(line);
        if (cp1251.hasError() || encoded.count('?') != line.count(u'?') || encoded.size() != line.size()) {
            std::fprintf(stderr, "%s:%lld: a character of this line is not in code page 1251\n", argv[1],
                         static_cast<long long>(i + 1));
            return 1;
        }
        out += encoded;
        if (i + 1 < lines.size())
            out += "\r\n";
    }
    QFile target(QString::fromLocal8Bit(argv[2]));
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate) || target.write(out) != out.size()) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
