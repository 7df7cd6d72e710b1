#pragma once
// SubRip <-> MicroDVD conversion: frame rates, frame/time arithmetic and the line conversions.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace analise {

/// The frame rates offered, as shown ("23,976" is NTSC film, 24000/1001).
[[nodiscard]] const QStringList& taxas_fotogramas();

/// Index of "25" in taxas_fotogramas, the rate chosen at first.
inline constexpr int taxa_fotogramas_inicial = 5;

/// Frames per second of a rate text: the digits, then a fraction after "," or "."; the NTSC
/// rates 23,976 and 29,97 are taken exactly (24000/1001 and 30000/1001). 0 for no integer part.
[[nodiscard]] double frame_s(QStringView texto);

/// Milliseconds of "h:mm:ss" (hours of any width; minutes and seconds past 59 carried over).
[[nodiscard]] std::optional<qint64> ler_tempo(QStringView texto);

/// The frame a time in milliseconds falls on: nearest frame, halves to even.
[[nodiscard]] qint64 quadro_de_milissegundos(qint64 ms, double fps);

/// The time in milliseconds of a frame (fps positive): rounded halves to even.
[[nodiscard]] qint64 milissegundos_de_quadro(qint64 quadro, double fps);

/// Frame number, as text, of a SubRip time "hh:mm:ss,mmm": nearest frame, halves to even.
/// Milliseconds that are not a number count as 0; "" when the time cannot be read.
[[nodiscard]] QString Time2FrameNo(QStringView s, double fps);

/// SubRip time of a frame number: milliseconds rounded halves to even, 1000 carried into the
/// next second. "" when `s` is not a whole number of frames or the rate is not positive.
[[nodiscard]] QString FrameNo2Time(QStringView s, double fps);

/// A SubRip text's italic tokens as MicroDVD writes them (the closing one may be dropped).
[[nodiscard]] QString estilos_para_microdvd(const QString& texto);

/// A MicroDVD text's italic token as SubRip writes it, closed at the end when it has no
/// closing token of its own; a text without one is unchanged.
[[nodiscard]] QString estilos_para_srt(const QString& texto);

/// "{start}{end}" of one SubRip time line; the line unchanged when it has not the time shape.
[[nodiscard]] QString ConvertSRT2MicroDVD(const QString& s, double fps);

/// One MicroDVD line as a SubRip time line, CR LF and its text lines; "" without two frames.
[[nodiscard]] QString ConvertMicroDVD2SRT(const QString& s, double fps);

/// Lines of a converted file and the source lines (1-based) that could not be converted.
struct Conversao {
    QStringList linhas;
    QList<qsizetype> linhas_ignoradas;

    bool operator==(const Conversao&) const = default;
};

/// SubRip lines to MicroDVD lines, entry by entry: a time line opens an entry, the number line
/// before it is dropped, every text line up to the next entry is kept (blank lines inside an
/// entry too). A time line that cannot be read, and text before any entry, are reported.
[[nodiscard]] Conversao ConvertToMicroDVD(const QStringList& legenda, double fps);

/// MicroDVD lines to SubRip entries numbered from 1, one blank line between entries. A line
/// that is not "{frame}{frame}text" is reported, never written as an entry.
[[nodiscard]] Conversao ConvertToSRT(const QStringList& Lista, double fps);

} // namespace analise
