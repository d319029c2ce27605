// SPDX-License-Identifier: GPL-3.0-or-later
// Converts UTF-8 texts to code page 1251 with CR LF line ends, the form
// the program reads. A character that code page 1251 lacks stops the
// build with the file and line that hold it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QStringEncoder>

#include <cstdio>
#include <cstring>

namespace {

bool convert(const char *inputName, const QString &output)
{
    QFile source(QString::fromLocal8Bit(inputName));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read\n", inputName);
        return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(source.readAll());
    if (utf8.hasError()) {
        std::fprintf(stderr, "%s: not valid UTF-8\n", inputName);
        return false;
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
            std::fprintf(stderr, "%s:%lld: a character of this line is not in code page 1251\n", inputName,
                         static_cast<long long>(i + 1));
            return false;
        }
        out += encoded;
        if (i + 1 < lines.size())
            out += "\r\n";
    }
    QFile target(output);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate) || target.write(out) != out.size()) {
        std::fprintf(stderr, "%s: cannot write\n", output.toLocal8Bit().constData());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // A folder of texts in one run: the build converts about 150 of them.
    if (argc >= 3 && std::strcmp(argv[1], "--into") == 0) {
        const QDir folder(QString::fromLocal8Bit(argv[2]));
        for (int i = 3; i < argc; ++i) {
            if (!convert(argv[i], folder.filePath(QFileInfo(QString::fromLocal8Bit(argv[i])).fileName())))
                return 1;
        }
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s INPUT.txt OUTPUT.txt\n       %s --into FOLDER INPUT.txt...\n", argv[0],
                     argv[0]);
        return 2;
    }
    return convert(argv[1], QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
