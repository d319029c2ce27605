#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the fuzz targets' seed corpora into DIR (default: fuzz/corpora):
# small texts with every kind of line end, JPEGs of every kind the program
# may meet, the catalogue's own entries and the course's words.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/corpora}
mkdir -p "$out/text" "$out/picture" "$out/stems" "$out/problems" "$out/model" "$out/search_words"

# Texts: the first byte is the fuzz target's capacity step.
printf '\377plain' > "$out/text/plain"
printf '\377a\r\nb\r\n' > "$out/text/crlf"
printf '\377a\nb\n' > "$out/text/lf"
printf '\377a\rb' > "$out/text/cr"
printf '\377a\n\rb' > "$out/text/lfcr"
printf '\377a\000b' > "$out/text/nul"
printf '\001%0100d' 0 > "$out/text/over"
printf '\377\357\273\277bom' > "$out/text/bom"
printf '\377\300\341\342\r\n\270\250' > "$out/text/cp1251"

# Problems: the shipped ones, two short ones in both encodings, one with a
# level and a model, and one of level 3 with two walks.
cp "$here/../content/ZADACHI/"*.txt "$out/problems/"
printf 'Задача: Т\nУсловие: У\nОтвет: Да. А\nОтвет: Да. Б\nРекомендация: Применить стандарты группы 4.1.\nРешение: Р\n' \
    > "$out/problems/short"
printf 'Задача: Т\nУровень: 2\nУсловие: У\nМодель: П -> В2 - -> В1\nОтвет: Да. А\nОтвет: Да. Б\nРекомендация: Применить стандарты группы 4.1.\nРешение: Р\n' \
    > "$out/problems/leveled"
printf 'Задача: Т\nУровень: 3\nУсловие: У\nОтвет: Да. А\nОтвет: Да. Б\nРекомендация: Применить стандарты группы 4.1.\nИли:\nОтвет: Нет. В\nОтвет: Нет. Г\nОтвет: Нет. Д\nОтвет: Нет. Е\nРекомендация: Применить стандарты 5.1., 5.2., 5.5.\nРешение: Р\n' \
    > "$out/problems/two-walks"
printf '\322\340\344\340\367\340: \322\r\n\316\362\342\345\362: \304\340\r\n' > "$out/problems/cp1251"

# Models: every «Было:» and «Стало:» line of the descriptions.
grep -h 'Было:' "$here/../content/STANDART/"*.txt | head -200 | {
    n=0
    while IFS= read -r line; do
        n=$((n + 1))
        printf '%s' "$line" > "$out/model/line-$n"
    done
}
printf 'П(т) -> В1 и В2; (В1 + Ф) <- -> П2(маг) против П(маг): слова' > "$out/model/signs"

# The course's words for the search: the shipped file, and each kind of
# line alone.
cp "$here/../content/слова_поиска.txt" "$out/search_words/shipped"
printf 'одно слово: веполь, вепольный\n' > "$out/search_words/joined"
printf 'отдельно: пол, пола\r\n' > "$out/search_words/apart"
printf 'синонимы: нагрев, тепло, температура\nсинонимы: пламя, горелка\n' > "$out/search_words/synonyms"

# Pictures.
p="$out/picture"
convert -size 16x8 gradient:blue-yellow -quality 80 "$p/baseline.jpg"
convert -size 40x30 gradient:red-green -interlace JPEG -quality 70 "$p/progressive.jpg"
convert -size 24x24 gradient: -colorspace Gray "$p/gray.jpg"
convert -size 16x16 xc:cyan -colorspace CMYK "$p/cmyk.jpg"
convert -size 33x17 plasma:fractal -sampling-factor 2x2 -quality 50 "$p/subsampled.jpg"
convert -size 64x8 gradient:white-black -define jpeg:restart-interval=1 "$p/restart.jpg"
head -c 200 "$p/progressive.jpg" > "$p/truncated.jpg"
: > "$p/empty.jpg"
printf 'GIF89a' > "$p/not-a-jpeg.jpg"

# Catalogue entries, straight from the program's list.
sed -n 's/^    "\(.*\)",$/\1/p' "$here/../src/catalogue/catalogue_entries.cpp" | head -89 | {
    n=0
    while IFS= read -r entry; do
        n=$((n + 1))
        printf '%s' "$entry" | sed 's/\\"/"/g' > "$out/stems/entry-$n"
    done
}
echo "corpora in $out"
