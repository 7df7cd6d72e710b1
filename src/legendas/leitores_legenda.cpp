#include "legendas/leitores_legenda.h"

#include "legendas/linhas_tempo.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "services/normalizacao.h"
#include "textos/legendas.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

using servicos::aparar_brancos;
using servicos::aparar_brancos_esquerda;
using servicos::caractere_em;
using servicos::descodificar_literal;
using servicos::e_algarismo;

/// Longest line the layout checks accept, in characters.
constexpr qsizetype maximo_caracteres_linha = 42;

/// Lines of one entry the layout checks accept.
constexpr qsizetype maximo_linhas_legenda = 2;

bool e_branco(QChar c)
{
    return c.unicode() <= 0x20;
}

/// A line of blanks and control characters only (what the readers drop at the line starts).
bool linha_em_branco(QStringView linha)
{
    return std::all_of(linha.cbegin(), linha.cend(), e_branco);
}

/// The reader's blank-line placeholder, taken out of texts in any case. One that begins with a
/// caseless character (none other folds to it) is only looked for where that one is.
class LinhaVazia {
  public:
    explicit LinhaVazia(QString marca) : marca_(std::move(marca))
    {
        const QChar primeiro = marca_.isEmpty() ? QChar() : marca_.front();
        if (primeiro.toCaseFolded() == primeiro && primeiro.toUpper() == primeiro &&
            primeiro.toLower() == primeiro) {
            primeiro_sem_caixa_ = primeiro;
        }
    }

    [[nodiscard]] const QString& marca() const { return marca_; }

    [[nodiscard]] QString retirada(QString texto) const
    {
        if (!primeiro_sem_caixa_ || texto.contains(*primeiro_sem_caixa_)) {
            texto.remove(marca_, Qt::CaseInsensitive);
        }
        return texto;
    }

  private:
    QString marca_;
    std::optional<QChar> primeiro_sem_caixa_;
};

/// Cuts the text at its last line break; "" when it has none.
void cortar_ultima_juncao(QString& texto)
{
    texto.truncate(std::max<qsizetype>(texto.lastIndexOf(u'\n'), 0));
}

} // namespace

QString juntar_linha_texto(QString texto, QStringView linha)
{
    // Appended in place: a text moved in keeps its room for the next line.
    if (!texto.isEmpty()) {
        texto += u'\n';
    }
    texto += linha;
    return texto;
}

QString linha_ou_vazio(const QStringList& lista, qsizetype n)
{
    return n >= 0 && n < lista.size() ? lista[n] : QString();
}

QString bloco_srt(const QString& cabecalho, const QString& inicio, const QString& final_,
                  const QString& texto)
{
    return cabecalho + u"\r\n"_s + inicio + descodificar_literal(textos::txt_sep_tempo) + final_ +
           u"\r\n"_s + texto;
}

QStringList verificar_formato_legenda(qsizetype nr, const QString& inicio, const QString& final_,
                                      const QString& texto)
{
    using servicos::ModoMarcas;
    using servicos::remover_entre_marcas;
    QString t = texto;
    // Spans of tags are taken out across lines; with no "<" the round trip through CR LF only
    // turns the CR LF pairs the text may have into "|".
    if (t.contains(u'<')) {
        t.replace(u'|', u"\r\n"_s);
        t = remover_entre_marcas(t, u"<", u">", ModoMarcas::remover);
        t.replace(u"\r\n"_s, u"|"_s);
    }
    else if (t.contains(u'\r')) {
        t.replace(u"\r\n"_s, u"|"_s);
    }
    t = aparar_brancos(t).toString();
    QString d = t;
    d.replace(u'|', u"\r\n"_s);

    QString m;
    if (aparar_brancos(d).isEmpty()) {
        m += descodificar_literal(textos::txt_msg_legenda_vazia);
    }
    if (d.contains(u"--")) {
        m += descodificar_literal(textos::txt_msg_hifen_duplo);
    }
    if (d.contains(descodificar_literal(textos::txt_sequencia_assinalada))) {
        m += descodificar_literal(textos::txt_msg_sequencia_assinalada);
    }
    if (d.contains(u'\u2014')) {
        m += descodificar_literal(textos::txt_msg_travessao);
    }
    // The lines as views of t; a line is copied only when tag spans are taken out of it (without
    // its opening sign a span is not there).
    const QList<QStringView> linhas = QStringView(t).split(u'|');
    for (const QStringView linha : linhas) {
        QString sem_marcas;
        QStringView vista = linha;
        if (!linha.endsWith(u'-')) {
            if (vista.contains(u'{')) {
                sem_marcas = remover_entre_marcas(vista, u"{", u"}", ModoMarcas::remover);
                vista = sem_marcas;
            }
            if (vista.contains(u'<')) {
                sem_marcas = remover_entre_marcas(vista, u"<", u">", ModoMarcas::remover);
                vista = sem_marcas;
            }
            if (vista.size() > maximo_caracteres_linha) {
                m += descodificar_literal(textos::txt_msg_linha_longa);
            }
        }
        else {
            m += descodificar_literal(textos::txt_msg_hifen_final);
        }
        if (vista.startsWith(u',')) {
            m += descodificar_literal(textos::txt_msg_virgula_inicial);
        }
        else if (vista.startsWith(u'?')) {
            m += descodificar_literal(textos::txt_msg_interrogacao_inicial);
        }
    }
    if (linhas.size() > maximo_linhas_legenda) {
        m += descodificar_literal(textos::txt_msg_mais_de_2_linhas);
    }
    if (m.isEmpty()) {
        return {};
    }
    return {QString(), bloco_srt(QString::number(nr) + u' ' + m, inicio, final_, d)};
}

LeituraLegendas analisar_srt(const QStringList& linhas, Documento& doc, const OpcoesLeitura& opcoes)
{
    return analisar_srt(VistasLinhas(linhas.cbegin(), linhas.cend()), doc, opcoes);
}

LeituraLegendas analisar_srt(VistasLinhas linhas, Documento& doc, const OpcoesLeitura& opcoes)
{
    const QString sep_tempo = descodificar_literal(textos::txt_sep_tempo);
    const QString apos_inicio = descodificar_literal(textos::txt_apos_inicio);
    const LinhaVazia linha_vazia(descodificar_literal(textos::txt_linha_vazia));

    // Trailing blank lines go, except one after a final time line: it is that entry's text. A
    // line of blanks counts as blank, as the text lines lose their leading blanks.
    qsizetype manter = 0;
    for (qsizetype i = linhas.size() - 1; i >= 0; --i) {
        if (!linha_em_branco(linhas[i]) || (i > 0 && e_linha_tempo(linhas[i - 1]))) {
            manter = i + 1;
            break;
        }
    }
    linhas.resize(manter);

    // Each line is tested once: the reading steps back over lines it has seen. The placeholder
    // below stands only for blank lines, and neither is a time line.
    std::vector<bool> linhas_tempo(static_cast<std::size_t>(linhas.size()));
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        linhas_tempo[static_cast<std::size_t>(i)] = e_linha_tempo(linhas[i]);
    }
    const auto e_tempo = [&](qsizetype i) { return linhas_tempo[static_cast<std::size_t>(i)]; };
    // Each entry takes one time line: the list grows once.
    const auto entradas = static_cast<qsizetype>(std::ranges::count(linhas_tempo, true));
    doc.legendas.reserve(doc.legendas.size() + entradas);

    // A blank line that is not the separator before an entry is part of the text.
    for (qsizetype i = 0; i + 2 < linhas.size() - 1; ++i) {
        if (linhas[i].isEmpty() && !servicos::e_digito(linhas[i + 1]) && !e_tempo(i + 2)) {
            linhas[i] = linha_vazia.marca();
        }
    }

    enum class Estado { numero, tempo, texto };
    Estado estado = Estado::numero;
    LeituraLegendas leitura;
    qsizetype nr = 1;
    qsizetype indice_tempo = -1;
    QStringView numero;
    QStringView tempo;
    QString texto;
    // A blank first line leaves the text empty: the next line still needs its join.
    bool texto_com_linhas = false;
    std::optional<AcumuladorTextoLegenda> acumulador;
    if (opcoes.acumular_texto) {
        acumulador.emplace(doc);
    }

    const auto guardar = [&]() {
        const qsizetype p_inicio = tempo.indexOf(apos_inicio);
        const QStringView inicio = p_inicio < 0 ? QStringView() : tempo.first(p_inicio);
        const qsizetype p_sep = tempo.indexOf(sep_tempo);
        if (p_sep < 0) {
            return false;
        }
        const QStringView final_ = tempo.sliced(p_sep + sep_tempo.size());
        // A copy of its own size: `texto` keeps its room for the next entry.
        QString limpo = linha_vazia.retirada(QStringView(texto).toString());
        // Only a line that starts with "-" changes: a hyphen within a word ("lembro-me") does not.
        if (limpo.startsWith(u'-') || limpo.contains(u"\n-")) {
            limpo = servicos::espacar_travessoes(limpo, u'\n');
        }
        if (acumulador) {
            acumulador->acrescentar(limpo);
        }
        // The placeholder of a text blank line is the reader's own: it never leaves it.
        Legenda& legenda = doc.legendas.emplace_back();
        legenda.numero = linha_vazia.retirada(numero.toString());
        legenda.inicio = Tempo::ler_srt(inicio);
        legenda.fim = Tempo::ler_srt(final_);
        legenda.texto = std::move(limpo);
        if (opcoes.modo_avancado) {
            doc.outros_erros_msgs += verificar_formato_legenda(
                nr, inicio.toString(), final_.toString(), texto_unido(legenda));
        }
        ++nr;
        ++leitura.entradas;
        numero = {};
        tempo = {};
        texto.truncate(0);
        texto_com_linhas = false;
        estado = Estado::numero;
        return true;
    };
    const auto recusar = [&]() {
        if (acumulador) {
            acumulador->concluir();
        }
        leitura.estado = LeituraLegendas::Estado::entrada_invalida;
        leitura.entrada = nr;
        return leitura;
    };

    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QStringView linha = linhas[i];
        if (estado == Estado::numero) {
            numero = linha;
            estado = Estado::tempo;
            continue;
        }
        const QStringView aparada = aparar_brancos_esquerda(linha);
        const bool linha_tempo = e_tempo(i);
        // A line read again after a step back is named once.
        auto& ilegiveis = doc.linhas_tempo_ilegiveis;
        if (!linha_tempo && parece_linha_tempo(aparada) &&
            (ilegiveis.isEmpty() || ilegiveis.last() < i + 1)) {
            ilegiveis.append(i + 1);
        }
        if (estado == Estado::tempo) {
            if (linha_tempo) {
                tempo = aparar_brancos(linha);
                indice_tempo = i;
                estado = Estado::texto;
            }
            continue;
        }
        if (linha_tempo) {
            // The next entry's time line: its number line (and the blank separator, when
            // there is one) were taken as text.
            cortar_ultima_juncao(texto);
            if (i - 2 > indice_tempo && linhas[i - 2].isEmpty()) {
                cortar_ultima_juncao(texto);
            }
            while (texto.endsWith(u'\n')) {
                texto.chop(1);
            }
            if (!guardar()) {
                return recusar();
            }
            i -= 2;
            continue;
        }
        if (texto_com_linhas && texto.isEmpty()) {
            texto += u'\n'; // the break after a blank first line
            texto += aparada;
        }
        else {
            texto = juntar_linha_texto(std::move(texto), aparada);
        }
        texto_com_linhas = true;
        if (i == linhas.size() - 1 && !guardar()) {
            return recusar();
        }
    }
    // A file that ends on its time line keeps that entry, with an empty text.
    if (estado == Estado::texto && !guardar()) {
        return recusar();
    }
    if (acumulador) {
        acumulador->concluir();
    }
    if (leitura.entradas < minimo_entradas) {
        leitura.estado = LeituraLegendas::Estado::poucas_entradas;
    }
    return leitura;
}

LeituraLegendas analisar_sub(const QStringList& linhas, Documento& doc, const OpcoesLeitura& opcoes)
{
    return analisar_sub(VistasLinhas(linhas.cbegin(), linhas.cend()), doc, opcoes);
}

LeituraLegendas analisar_sub(const VistasLinhas& lstLegenda, Documento& doc,
                             const OpcoesLeitura& opcoes)
{
    LeituraLegendas leitura;
    std::optional<AcumuladorTextoLegenda> acumulador;
    if (opcoes.acumular_texto) {
        acumulador.emplace(doc);
    }
    for (const QStringView bruta : lstLegenda) {
        // Leading blanks before "{" do not hide an entry.
        const QStringView linha = aparar_brancos_esquerda(bruta);
        if (!linha.startsWith(u'{')) {
            continue;
        }
        const qsizetype fecho = linha.indexOf(u'}');
        const QStringView inicio = linha.first(fecho + 1);
        const QStringView resto = linha.sliced(fecho + 1);
        const qsizetype fecho_final = resto.indexOf(u'}');
        const QStringView final_ = resto.first(fecho_final + 1);
        // "|" is MicroDVD's line break.
        QString texto = resto.sliced(fecho_final + 1).toString();
        texto.replace(u'|', u'\n');
        ++leitura.entradas;
        if (acumulador) {
            acumulador->acrescentar(texto);
        }
        Legenda& legenda = doc.legendas.emplace_back();
        legenda.numero = QString::number(leitura.entradas);
        legenda.inicio = Tempo::ler_sub(inicio);
        legenda.fim = Tempo::ler_sub(final_);
        legenda.texto = std::move(texto);
    }
    if (acumulador) {
        acumulador->concluir();
    }
    if (leitura.entradas < minimo_entradas) {
        leitura.estado = LeituraLegendas::Estado::poucas_entradas;
    }
    return leitura;
}

} // namespace analise
