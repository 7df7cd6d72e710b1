#include "legendas/conversor.h"

#include "legendas/documento.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/formatos.h"
#include "textos/legendas.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

using servicos::descodificar_literal;

constexpr qsizetype tamanho_tempo = 12;       // "hh:mm:ss,mmm"
constexpr qsizetype max_digitos_inteiro = 15; // frame numbers and hours stay far from overflow
constexpr double ms_por_segundo = 1000.0;
constexpr double ntsc_filme = 24000.0 / 1001.0;
constexpr double ntsc_video = 30000.0 / 1001.0;
constexpr double tolerancia_ntsc = 0.001;

bool e_digito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// "hh:mm:ss?mmm": digits at 1, 2, 4, 5, 7 and 8, ":" at 3 and 6.
bool forma_tempo(QStringView t)
{
    if (t.size() != tamanho_tempo) {
        return false;
    }
    for (const qsizetype i : {0, 1, 3, 4, 6, 7}) {
        if (!e_digito(t[i])) {
            return false;
        }
    }
    return t[2] == u':' && t[5] == u':';
}

std::optional<qint64> inteiro(QStringView digitos)
{
    if (digitos.isEmpty() || digitos.size() > max_digitos_inteiro ||
        !servicos::so_digitos(digitos)) {
        return std::nullopt;
    }
    return digitos.toLongLong();
}

struct TemposLinha {
    QString inicio;
    QString fim;
};

// The two times of a SubRip time line: the first 12 characters, then the 12 from the first
// digit after the first ">".
std::optional<TemposLinha> tempos_da_linha(const QString& s)
{
    const QString t1 = s.left(tamanho_tempo).trimmed();
    if (!forma_tempo(t1)) {
        return std::nullopt;
    }
    qsizetype i = s.indexOf(u'>', tamanho_tempo);
    if (i < 0) {
        return std::nullopt;
    }
    while (i < s.size() && !e_digito(s[i])) {
        ++i;
    }
    const QString t2 = s.mid(i, tamanho_tempo).trimmed();
    if (!forma_tempo(t2)) {
        return std::nullopt;
    }
    return TemposLinha{t1, t2};
}

// A time line that cannot be read: digits and ":" before an arrow. Dialogue holding "-->" is
// text.
bool parece_linha_tempo(const QString& linha)
{
    const qsizetype seta = linha.indexOf(u"-->"_s);
    if (seta < 0) {
        return false;
    }
    const QString antes = linha.left(seta).trimmed();
    return !antes.isEmpty() && e_digito(antes[0]) && antes.contains(u':');
}

QString zeros(qint64 n, int largura)
{
    return u"%1"_s.arg(n, largura, 10, QChar(u'0'));
}

QString substituir_sem_caixa(QString texto, const QString& de, const QString& para)
{
    if (!de.isEmpty()) {
        texto.replace(de, para, Qt::CaseInsensitive);
    }
    return texto;
}

} // namespace

const QStringList& taxas_fotogramas()
{
    static const QStringList taxas{u"15"_s, u"20"_s, u"23,976"_s, u"23,978"_s,
                                   u"24"_s, u"25"_s, u"29,97"_s,  u"30"_s};
    return taxas;
}

double frame_s(QStringView texto)
{
    QString inteira;
    QString fraccao;
    bool na_fraccao = false;
    for (const QChar c : texto) {
        if (e_digito(c)) {
            (na_fraccao ? fraccao : inteira) += c;
        }
        else if (c == u',' || c == u'.') {
            na_fraccao = true;
        }
    }
    const auto parte_inteira = inteiro(inteira);
    if (!parte_inteira) {
        return 0.0;
    }
    double taxa = static_cast<double>(*parte_inteira);
    if (const auto f = inteiro(fraccao)) {
        taxa += static_cast<double>(*f) / std::pow(10.0, static_cast<double>(fraccao.size()));
    }
    for (const double exacta : {ntsc_filme, ntsc_video}) {
        if (std::abs(taxa - exacta) < tolerancia_ntsc) {
            return exacta;
        }
    }
    return taxa;
}

std::optional<qint64> ler_tempo(QStringView texto)
{
    const auto partes = texto.split(u':');
    if (partes.size() != 3) {
        return std::nullopt;
    }
    const auto h = inteiro(partes[0]);
    const auto m = inteiro(partes[1]);
    const auto s = inteiro(partes[2]);
    if (!h || !m || !s || partes[0].size() > 9 || partes[1].size() > 9 || partes[2].size() > 9) {
        return std::nullopt;
    }
    return *h * Tempo::ms_por_hora + *m * Tempo::ms_por_minuto + *s * Tempo::ms_por_segundo;
}

QString Time2FrameNo(QStringView s, double fps)
{
    qsizetype virgula = s.lastIndexOf(u',');
    if (virgula < 0) {
        virgula = s.lastIndexOf(u'.');
    }
    const QStringView hms = virgula < 0 ? s : s.left(virgula);
    const QStringView ms = virgula < 0 ? QStringView() : s.mid(virgula + 1);
    const auto tempo = ler_tempo(hms.trimmed());
    if (!tempo) {
        return QString();
    }
    const double fraccao = static_cast<double>(inteiro(ms.trimmed()).value_or(0)) / ms_por_segundo;
    const double segundos = static_cast<double>(*tempo) / ms_por_segundo + fraccao;
    // std::rint rounds halves to the even neighbour in the default rounding mode.
    return QString::number(static_cast<qint64>(std::rint(segundos * fps)));
}

qint64 quadro_de_milissegundos(qint64 ms, double fps)
{
    const double segundos = static_cast<double>(ms / Tempo::ms_por_segundo) +
                            static_cast<double>(ms % Tempo::ms_por_segundo) / ms_por_segundo;
    // std::rint rounds halves to the even neighbour in the default rounding mode.
    return static_cast<qint64>(std::rint(segundos * fps));
}

qint64 milissegundos_de_quadro(qint64 quadro, double fps)
{
    const double t = static_cast<double>(quadro) / fps;
    const double segundos = std::floor(t);
    const auto ms = static_cast<qint64>(std::rint((t - segundos) * ms_por_segundo));
    return static_cast<qint64>(segundos) * Tempo::ms_por_segundo + ms;
}

QString FrameNo2Time(QStringView s, double fps)
{
    const auto n = inteiro(s.trimmed());
    if (!n || !(fps > 0.0)) {
        return QString();
    }
    const qint64 ms = milissegundos_de_quadro(*n, fps);
    const qint64 segundos = ms / Tempo::ms_por_segundo;
    return zeros(segundos / 3600, 2) + u':' + zeros((segundos / 60) % 60, 2) + u':' +
           zeros(segundos % 60, 2) + u',' + zeros(ms % Tempo::ms_por_segundo, 3);
}

QString ConvertSRT2MicroDVD(const QString& s, double fps)
{
    const auto tempos = tempos_da_linha(s);
    if (!tempos) {
        return s;
    }
    return u'{' + Time2FrameNo(tempos->inicio, fps) + u"}{"_s + Time2FrameNo(tempos->fim, fps) +
           u'}';
}

QString estilos_para_microdvd(const QString& texto)
{
    return substituir_sem_caixa(
        substituir_sem_caixa(texto, descodificar_literal(textos::txt_italico_srt_abre),
                             descodificar_literal(textos::txt_troca_microdvd_1)),
        descodificar_literal(textos::txt_italico_srt_fecha),
        descodificar_literal(textos::txt_troca_microdvd_2));
}

QString estilos_para_srt(const QString& texto)
{
    QString linha = texto;
    const QString italico_microdvd = descodificar_literal(textos::txt_troca_microdvd_1);
    if (linha.contains(italico_microdvd, Qt::CaseInsensitive)) {
        linha = substituir_sem_caixa(linha, italico_microdvd,
                                     descodificar_literal(textos::txt_italico_srt_abre));
        const QString fecho_microdvd = descodificar_literal(textos::txt_troca_microdvd_2);
        const QString fecho_srt = descodificar_literal(textos::txt_italico_srt_fecha);
        if (!fecho_microdvd.isEmpty() && linha.contains(fecho_microdvd, Qt::CaseInsensitive)) {
            linha = substituir_sem_caixa(linha, fecho_microdvd, fecho_srt);
        }
        else {
            linha += fecho_srt;
        }
    }
    return linha;
}

QString ConvertMicroDVD2SRT(const QString& s, double fps)
{
    const QString linha = estilos_para_srt(s);
    if (!linha.startsWith(u'{')) {
        return QString();
    }
    QStringList quadros;
    QString digitos;
    qsizetype fim_quadros = -1;
    for (qsizetype i = 1; i < linha.size() && quadros.size() < 2; ++i) {
        if (e_digito(linha[i])) {
            digitos += linha[i];
        }
        else if (linha[i] == u'}') {
            quadros.append(digitos);
            digitos.clear();
            fim_quadros = i;
        }
    }
    if (quadros.size() < 2) {
        return QString();
    }
    const QString inicio = FrameNo2Time(quadros[0], fps);
    const QString fim = FrameNo2Time(quadros[1], fps);
    if (inicio.isEmpty() || fim.isEmpty()) {
        return QString();
    }
    QString texto = linha.mid(fim_quadros + 1);
    texto.replace(u'|', u"\r\n"_s);
    return inicio + descodificar_literal(textos::txt_sep_tempo) + fim + u"\r\n"_s + texto;
}

Conversao ConvertToMicroDVD(const QStringList& legenda, double fps)
{
    Conversao conversao;
    QString quadros;              // "{start}{end}" of the open entry; "" when none is open
    QStringList texto;            // its text lines
    bool a_saltar = false;        // the text of an unreadable time line is skipped
    QString numero_pendente;      // a digits-only line: the next entry's number, or text
    qsizetype linha_pendente = 0; // its 1-based line

    auto fechar_entrada = [&] {
        if (!quadros.isEmpty()) {
            conversao.linhas.append(quadros + estilos_para_microdvd(texto.join(u'|')));
        }
        quadros.clear();
        texto.clear();
    };
    auto juntar_texto = [&](const QString& linha, qsizetype nr) {
        if (!quadros.isEmpty()) {
            texto.append(linha);
        }
        else if (!a_saltar) {
            conversao.linhas_ignoradas.append(nr);
        }
    };
    auto resolver_numero_como_texto = [&] {
        if (!numero_pendente.isEmpty()) {
            juntar_texto(numero_pendente, linha_pendente);
            numero_pendente.clear();
        }
    };

    for (qsizetype i = 0; i < legenda.size(); ++i) {
        const QString linha = legenda[i].trimmed();
        const qsizetype nr = i + 1;
        if (linha.isEmpty()) {
            continue; // blank lines inside an entry do not end it
        }
        if (const auto tempos = tempos_da_linha(linha)) {
            numero_pendente.clear(); // the entry's number
            fechar_entrada();
            a_saltar = false;
            quadros = ConvertSRT2MicroDVD(linha, fps);
            continue;
        }
        if (parece_linha_tempo(linha)) {
            numero_pendente.clear();
            fechar_entrada();
            a_saltar = true;
            conversao.linhas_ignoradas.append(nr);
            continue;
        }
        resolver_numero_como_texto();
        if (servicos::so_digitos(linha)) {
            numero_pendente = linha;
            linha_pendente = nr;
        }
        else {
            juntar_texto(linha, nr);
        }
    }
    resolver_numero_como_texto();
    fechar_entrada();
    return conversao;
}

Conversao ConvertToSRT(const QStringList& Lista, double fps)
{
    Conversao conversao;
    qsizetype n = 0;
    for (qsizetype i = 0; i < Lista.size(); ++i) {
        const QString linha = Lista[i].trimmed();
        if (linha.isEmpty()) {
            continue;
        }
        const QString entrada = ConvertMicroDVD2SRT(linha, fps);
        if (entrada.isEmpty()) {
            conversao.linhas_ignoradas.append(i + 1);
            continue;
        }
        if (n > 0) {
            conversao.linhas.append(QString());
        }
        conversao.linhas.append(QString::number(++n));
        QStringList linhas_entrada = entrada.split(u"\r\n"_s);
        if (linhas_entrada.size() > 1 && linhas_entrada.last().isEmpty()) {
            linhas_entrada.removeLast(); // an entry without text has only its time line
        }
        conversao.linhas.append(linhas_entrada);
    }
    return conversao;
}

} // namespace analise
