#include "analysis/veredicto.h"

#include "rules/lista_palavras.h"
#include "rules/marcas_europeias.h"
#include "services/morvanti_scrambler.h"
#include "textos/analise.h"
#include "textos/regras.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

constexpr int limite_palavras = 7;
constexpr qint64 milissegundos_por_segundo = 1000;

// Another language: at least this share, in per cent, of the words weighed (four letters or
// more, with a vowel: no abbreviation or unit) is in no Portuguese list, an English word counting
// half (a Portuguese text keeps names, loans and technical words in English).
constexpr qint64 estranhas_por_cento = 35;
constexpr qint64 palavras_minimas_idioma = 20;
constexpr qsizetype letras_minimas_idioma = 4;
// Each weighed word costs a look-up in a list far larger than the processor's caches: past its
// first words a text whose share leaves no doubt is not weighed further, and a doubtful one only
// one word in this many, spread over the rest.
constexpr qint64 palavras_todas_idioma = 400;
constexpr qint64 passo_idioma = 16;
constexpr qint64 sem_duvida_abaixo = 15;
constexpr qint64 sem_duvida_acima = 55;

// The verdict weighs the distinct markers as counts of rare events: expected counts per 1,000
// words in Brazilian and in European text. A European text writes a Brazilian marker only as a
// slip, an ambiguous one also in its own sense; Brazilian text writes a European marker only
// where the list errs.
struct Taxas {
    double brasileiro;
    double europeu;
};

constexpr Taxas taxa_seguras{2.5, 0.05};
constexpr Taxas taxa_construcoes{1.0, 0.1};
constexpr Taxas taxa_ambiguas{6.6, 1.2};
constexpr Taxas taxa_europeias{0.06, 5.8};
constexpr double palavras_por_taxa = 1000.0;
// A longer text does not keep finding new markers at the rate of its first words: the expected
// count grows with this power of the length.
constexpr double expoente_brasileiras = 0.63;
constexpr double expoente_europeias = 0.52;
// Brazilian texts differ more in how many markers they hold than counts of rare events do: the
// markers a text lacks weigh this much of what they would.
constexpr double dispersao_brasileiras = 0.7;
// Brazilian when the log-likelihood of Brazilian against European text exceeds this: one sure
// marker decides a short text, an ambiguous one needs company.
constexpr double limiar_brasileiro = 2.25;

constexpr std::size_t tamanho_minimo_radical = 3;

// Words of a finding that carry no lexeme: articles, prepositions, pronouns, possessives and
// the auxiliaries of the progressive.
const QSet<QString>& palavras_funcionais()
{
    static const QSet<QString> palavras = [] {
        QSet<QString> p;
        for (const char16_t* w :
             {u"o",     u"a",    u"os",   u"as",   u"um",    u"uma",   u"uns",  u"umas", u"de",
              u"do",    u"da",   u"dos",  u"das",  u"em",    u"no",    u"na",   u"nos",  u"nas",
              u"que",   u"se",   u"me",   u"te",   u"lhe",   u"lhes",  u"vos",  u"seu",  u"sua",
              u"seus",  u"suas", u"este", u"esta", u"estes", u"estas", u"esse", u"essa", u"esses",
              u"essas", u"não",  u"e",    u"para", u"pra",   u"por",   u"com",  u"ele",  u"ela",
              u"eles",  u"elas", u"tem",  u"ter",  u"é",     u"foi",   u"vai",  u"vou"})
            p.insert(QString::fromUtf16(w));
        return p;
    }();
    return palavras;
}

// Auxiliaries of the progressive: estar, andar, ficar, continuar and viver.
const QSet<QString>& auxiliares_progressivo()
{
    static const QSet<QString> palavras = [] {
        QSet<QString> p;
        for (const char16_t* w :
             {u"estou",       u"estás",     u"está",       u"estamos",     u"estão",
              u"estava",      u"estavas",   u"estávamos",  u"estavam",     u"estive",
              u"esteve",      u"estivemos", u"estiveram",  u"estar",       u"estará",
              u"estarão",     u"estaria",   u"estariam",   u"estiver",     u"estiverem",
              u"esteja",      u"estejam",   u"estivesse",  u"tô",          u"tá",
              u"tava",        u"ando",      u"andas",      u"anda",        u"andamos",
              u"andam",       u"andava",    u"andavam",    u"andei",       u"andou",
              u"andar",       u"fico",      u"ficas",      u"fica",        u"ficamos",
              u"ficam",       u"ficava",    u"ficavam",    u"fiquei",      u"ficou",
              u"ficar",       u"fique",     u"continuo",   u"continuas",   u"continua",
              u"continuamos", u"continuam", u"continuava", u"continuavam", u"continuei",
              u"continuou",   u"continuar", u"continue",   u"vivo",        u"vives",
              u"vive",        u"vivemos",   u"vivem",      u"vivia",       u"viviam",
              u"viver"})
            p.insert(QString::fromUtf16(w));
        return p;
    }();
    return palavras;
}

// Endings taken off a word for its lexeme, longest first: gerund, participle, plural, gender.
constexpr std::array terminacoes{
    u"ando", u"endo", u"indo", u"ondo", u"aram", u"avam", u"ador", u"ados", u"adas", u"idos",
    u"idas", u"ões",  u"ães",  u"ãos",  u"ares", u"eres", u"ores", u"ava",  u"ado",  u"ada",
    u"ido",  u"ida",  u"ar",   u"er",   u"ir",   u"ou",   u"ei",   u"am",   u"em",   u"ns",
    u"as",   u"os",   u"es",   u"a",    u"o",    u"e",    u"s"};

QString radical(QString palavra)
{
    for (const char16_t* t : terminacoes) {
        const QStringView fim(t);
        if (palavra.endsWith(fim) &&
            static_cast<std::size_t>(palavra.size() - fim.size()) >= tamanho_minimo_radical) {
            palavra.chop(fim.size());
            break;
        }
    }
    return palavra;
}

bool e_gerundio(QStringView palavra)
{
    return palavra.size() > 4 && (palavra.endsWith(u"ndo"));
}

bool e_infinitivo(QStringView palavra)
{
    return palavra.size() > 2 && (palavra.endsWith(u"ar") || palavra.endsWith(u"er") ||
                                  palavra.endsWith(u"ir") || palavra == u"pôr");
}

// A gerund finding that is the Brazilian progressive: an auxiliary, then its gerund (with
// at most a pronoun between them).
bool e_progressivo(QStringView erro)
{
    const QList<QStringView> p = erro.split(u' ', Qt::SkipEmptyParts);
    if (p.size() < 2 || !auxiliares_progressivo().contains(p.front().toString().toLower()))
        return false;
    return e_gerundio(p.back());
}

double logaritmo_razao(double a, double b)
{
    return std::log(a / b);
}

bool tem_vogal(QStringView palavra)
{
    static constexpr QStringView vogais = u"aeiouyáéíóúâêôãõàü";
    return std::any_of(palavra.begin(), palavra.end(), [](QChar c) { return vogais.contains(c); });
}

// Weighs a word of the text for its language: each part of a compound of four letters or
// more with a vowel.
void pesar_idioma(ContagemVeredicto& contagem, QStringView palavra)
{
    if (contagem.palavras_idioma >= palavras_todas_idioma) {
        const qint64 por_cento = contagem.estranhas * 100 / (2 * contagem.palavras_idioma);
        if (por_cento < sem_duvida_abaixo || por_cento >= sem_duvida_acima ||
            contagem.palavras % passo_idioma != 0)
            return;
    }
    for (const QStringView parte : palavra.tokenize(u'-')) {
        if (parte.size() < letras_minimas_idioma || !tem_vogal(parte))
            continue;
        ++contagem.palavras_idioma;
        const regras::PresencaAproximada p = regras::presenca_aproximada(parte);
        if (!p.portugues)
            contagem.estranhas += p.ingles ? 1 : 2;
    }
}

// A gerund whose infinitive a Portuguese list holds ("lendo": "ler"), not a word that only ends
// alike ("quando", "mundo").
bool gerundio_de_verbo(QStringView palavra)
{
    if (palavra.size() < 5 || !palavra.endsWith(u"ndo"))
        return false;
    const QChar vogal = palavra.at(palavra.size() - 4);
    if (vogal != u'a' && vogal != u'e' && vogal != u'i' && vogal != u'o')
        return false;
    const QString infinitivo = palavra.chopped(3).toString() + u'r';
    return regras::presenca_aproximada(infinitivo).portugues;
}

bool artigo_indefinido(QStringView palavra)
{
    return palavra == u"um" || palavra == u"uma" || palavra == u"uns" || palavra == u"umas";
}

// A Brazilian marker: a lexeme reached several ways keeps the surest class among them.
void marcar_brasileira(QHash<QString, ClasseMarca>& lexemas, const QString& lexema,
                       ClasseMarca classe)
{
    const auto it = lexemas.constFind(lexema);
    if (it == lexemas.cend() || classe < it.value())
        lexemas.insert(lexema, classe);
}

// The lexeme of a finding's words: the longest that carries one, without its ending.
QString lexema_de(const QList<QStringView>& palavras)
{
    QStringView escolhida;
    for (const QStringView p : palavras) {
        if (palavras_funcionais().contains(p.toString()) ||
            (palavras.size() > 1 && auxiliares_progressivo().contains(p.toString())))
            continue;
        if (p.size() > escolhida.size())
            escolhida = p;
    }
    if (escolhida.isEmpty()) {
        QStringList todas;
        for (const QStringView p : palavras)
            todas.append(p.toString());
        return todas.join(u' ');
    }
    return radical(escolhida.toString());
}

} // namespace

ContagemVeredicto::ContagemVeredicto()
    : tipo_idioma_diferente(servicos::descodificar_literal(textos::txt_tipo_idioma_diferente)),
      tipo_palavra_brasileira(servicos::descodificar_literal(textos::txt_tipo_palavra_brasileira)),
      tipo_gerundio(servicos::descodificar_literal(textos::txt_tipo_gerundio))
{
}

MarcaBrasileira marca_brasileira(QStringView erro, QStringView sugestao)
{
    const QString erro_baixo = erro.toString().toLower();
    // The first of several suggestions.
    const qsizetype virgula = sugestao.indexOf(u", ");
    const QString sugestao_baixo =
        (virgula < 0 ? sugestao : sugestao.first(virgula)).toString().toLower();
    const QList<QStringView> e = QStringView(erro_baixo).split(u' ', Qt::SkipEmptyParts);
    const QList<QStringView> s = QStringView(sugestao_baixo).split(u' ', Qt::SkipEmptyParts);
    // The words the suggestion replaces: those between the words both begin and end with.
    qsizetype inicio = 0;
    while (inicio < e.size() && inicio < s.size() && e.at(inicio) == s.at(inicio))
        ++inicio;
    qsizetype fim = 0;
    while (fim < std::min(e.size(), s.size()) - inicio &&
           e.at(e.size() - 1 - fim) == s.at(s.size() - 1 - fim))
        ++fim;
    const QList<QStringView> trocadas = e.mid(inicio, e.size() - inicio - fim);

    MarcaBrasileira marca;
    marca.lexema = lexema_de(trocadas.isEmpty() ? e : trocadas);
    if (trocadas.isEmpty() || e_progressivo(erro_baixo))
        marca.classe = ClasseMarca::construcao;
    for (const QStringView palavra : trocadas) {
        for (const QStringView parte : palavra.tokenize(u'-')) {
            const regras::PresencaAproximada p = regras::presenca_aproximada(parte);
            if (!p.europeia && !p.ingles)
                marca.classe = ClasseMarca::segura;
        }
    }
    return marca;
}

void contar_palavras(ContagemVeredicto& contagem, const QString& palavra, const QString& sugestao,
                     const QString& mensagem)
{
    // The type first: comparing it costs less than hashing the word, and few types count.
    if (mensagem == contagem.tipo_idioma_diferente) {
        const qsizetype contadas = contagem.palavras_contadas.size();
        contagem.palavras_contadas.insert(palavra);
        if (contagem.palavras_contadas.size() != contadas)
            ++contagem.contagem_a;
        return;
    }
    const bool brasileira = mensagem == contagem.tipo_palavra_brasileira;
    if (!brasileira && !(mensagem == contagem.tipo_gerundio && e_progressivo(palavra)))
        return;
    // A word already counted, under either type, adds nothing: its lexeme is in already.
    const qsizetype contadas = contagem.palavras_contadas.size();
    contagem.palavras_contadas.insert(palavra);
    if (contagem.palavras_contadas.size() == contadas)
        return;
    const MarcaBrasileira marca = marca_brasileira(palavra, sugestao);
    marcar_brasileira(contagem.lexemas_brasileiros, marca.lexema, marca.classe);
    contagem.contagem_b = static_cast<int>(contagem.lexemas_brasileiros.size());
}

namespace {

// A clitic that opens a sentence before its verb ("Me diga", "Te amo"): European Portuguese
// puts it after the verb there. "Se" and "Nos" are left out: a condition and "em" + "os".
bool clitico_inicial(QStringView texto, qsizetype i)
{
    static constexpr std::array cliticos{u"Me", u"Te", u"Lhe", u"Lhes"};
    qsizetype fim = i;
    while (fim < texto.size() && texto.at(fim).isLetter())
        ++fim;
    const QStringView clitico = texto.sliced(i, fim - i);
    if (std::none_of(cliticos.begin(), cliticos.end(),
                     [clitico](const char16_t* c) { return clitico == QStringView(c); }))
        return false;
    if (fim + 1 >= texto.size() || texto.at(fim) != u' ' || !texto.at(fim + 1).isLower())
        return false;
    qsizetype fim_verbo = fim + 1;
    while (fim_verbo < texto.size() && texto.at(fim_verbo).isLetter())
        ++fim_verbo;
    const QStringView verbo = texto.sliced(fim + 1, fim_verbo - fim - 1);
    return verbo.size() >= 2 && (fim_verbo == texto.size() || texto.at(fim_verbo) != u'-') &&
           !palavras_funcionais().contains(verbo.toString()) &&
           regras::presenca_aproximada(verbo).portugues;
}

// The sentences' first words: the subtitle's, and those after a full stop, a question or an
// exclamation mark, past spaces, dashes and quotes.
void contar_inicios(ContagemVeredicto& contagem, QStringView texto)
{
    bool inicio = true;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c.isLetter()) {
            if (inicio && clitico_inicial(texto, i))
                marcar_brasileira(contagem.lexemas_texto, u"próclise inicial"_s,
                                  ClasseMarca::construcao);
            inicio = false;
            while (i + 1 < texto.size() && texto.at(i + 1).isLetter())
                ++i;
        }
        else if (c == u'.' || c == u'?' || c == u'!' || c == u'\u2026') {
            inicio = true;
        }
        else if (!c.isSpace() && c != u'-' && c != u'"' && c != u'\u2014' && c != u'\u201c' &&
                 c != u'\u00ab') {
            inicio = false;
        }
    }
}

} // namespace

void contar_texto(ContagemVeredicto& contagem, QStringView forma_a, QStringView texto)
{
    if (!texto.isEmpty())
        contar_inicios(contagem, texto);

    // The last two words, for "estar a" + infinitive.
    QStringView antes_1;
    QStringView antes_2;
    qsizetype i = 0;
    const qsizetype n = forma_a.size();
    while (i < n) {
        while (i < n && !forma_a.at(i).isLetter())
            ++i;
        qsizetype fim = i;
        while (fim < n && (forma_a.at(fim).isLetter() || (forma_a.at(fim) == u'-' && fim + 1 < n &&
                                                          forma_a.at(fim + 1).isLetter())))
            ++fim;
        if (fim == i)
            break;
        const QStringView palavra = forma_a.sliced(i, fim - i);
        ++contagem.palavras;
        pesar_idioma(contagem, palavra);
        switch (regras::marca_variante(palavra)) {
        case regras::MarcaVariante::europeia:
            contagem.lexemas_europeus.insert(radical(palavra.toString()));
            break;
        case regras::MarcaVariante::brasileira:
            // The lexeme a Brazilian-words row for the same spelling counts under.
            marcar_brasileira(contagem.lexemas_texto, radical(palavra.toString()),
                              ClasseMarca::segura);
            break;
        case regras::MarcaVariante::nenhuma:
            if (antes_1 == u"a" && antes_2.startsWith(u"est") && e_infinitivo(palavra) &&
                auxiliares_progressivo().contains(antes_2.toString()))
                contagem.lexemas_europeus.insert(u"a "_s + radical(palavra.toString()));
            else if (antes_1 == u"em" && artigo_indefinido(palavra))
                marcar_brasileira(contagem.lexemas_texto, u"em um"_s, ClasseMarca::construcao);
            else if (palavra == u"você" || palavra == u"vocês")
                marcar_brasileira(contagem.lexemas_texto, u"você"_s, ClasseMarca::ambigua);
            else if (palavra.endsWith(u"ndo") && !antes_1.isEmpty() &&
                     auxiliares_progressivo().contains(antes_1.toString()) &&
                     gerundio_de_verbo(palavra))
                marcar_brasileira(contagem.lexemas_texto, radical(palavra.toString()),
                                  ClasseMarca::construcao);
            break;
        }
        antes_2 = antes_1;
        antes_1 = palavra;
        i = fim;
    }
    contagem.europeias = static_cast<int>(contagem.lexemas_europeus.size());
}

EvidenciaVeredicto evidencia(const ContagemVeredicto& contagem, qint64 ocorrencias)
{
    EvidenciaVeredicto e;
    e.contagem_a = contagem.contagem_a;
    e.contagem_b = contagem.contagem_b;
    e.europeias = contagem.europeias;
    e.palavras = contagem.palavras;
    e.ocorrencias = ocorrencias;
    e.palavras_idioma = contagem.palavras_idioma;
    e.estranhas = contagem.estranhas;
    // The markers of the findings and those read in the text, each lexeme once.
    QHash<QString, ClasseMarca> lexemas = contagem.lexemas_brasileiros;
    for (auto it = contagem.lexemas_texto.cbegin(); it != contagem.lexemas_texto.cend(); ++it)
        marcar_brasileira(lexemas, it.key(), it.value());
    for (const ClasseMarca classe : std::as_const(lexemas)) {
        switch (classe) {
        case ClasseMarca::segura:
            ++e.seguras;
            break;
        case ClasseMarca::construcao:
            ++e.construcoes;
            break;
        case ClasseMarca::ambigua:
            ++e.ambiguas;
            break;
        }
    }
    return e;
}

namespace {

// Poisson log-likelihood of n markers of expected counts taxas at this length, Brazilian text
// against European.
double pontos_poisson(int n, Taxas taxas, double escala)
{
    return n * logaritmo_razao(taxas.brasileiro, taxas.europeu) -
           (taxas.brasileiro - taxas.europeu) * escala;
}

// Log-likelihood of Brazilian against European text for the markers found, and for those not
// found that a text of this length would hold.
double pontuacao_brasileira(const EvidenciaVeredicto& e)
{
    const double milhares = static_cast<double>(e.palavras) / palavras_por_taxa;
    const double escala_b = std::pow(milhares, expoente_brasileiras) * dispersao_brasileiras;
    return pontos_poisson(e.seguras, taxa_seguras, escala_b) +
           pontos_poisson(e.construcoes, taxa_construcoes, escala_b) +
           pontos_poisson(e.ambiguas, taxa_ambiguas, escala_b) +
           pontos_poisson(e.europeias, taxa_europeias, std::pow(milhares, expoente_europeias));
}

bool outro_idioma(const EvidenciaVeredicto& e)
{
    return e.palavras_idioma >= palavras_minimas_idioma &&
           e.estranhas * 100 >= estranhas_por_cento * 2 * e.palavras_idioma;
}

} // namespace

Veredicto calcular_veredicto(const EvidenciaVeredicto& e)
{
    const auto veredicto = [](const char16_t* texto, CorResultado cor) {
        return Veredicto{u"Resultado: "_s + servicos::descodificar_literal(texto), cor};
    };
    if (outro_idioma(e))
        return veredicto(textos::txt_veredicto_idioma_diferente, CorResultado::vermelho);
    const int marcas = e.seguras + e.construcoes + e.ambiguas;
    if (e.contagem_a < marcas && pontuacao_brasileira(e) > limiar_brasileiro)
        return veredicto(textos::txt_veredicto_brasileiro, CorResultado::vermelho);
    // The European labels speak of the findings: markers read only in the text name none.
    if (e.contagem_b <= 0) {
        if (e.contagem_a > limite_palavras)
            return veredicto(textos::txt_veredicto_idioma_diferente, CorResultado::vermelho);
        if (e.ocorrencias > 0)
            return veredicto(textos::txt_veredicto_com_ocorrencias, CorResultado::azul);
        return veredicto(textos::txt_veredicto_sem_ocorrencias, CorResultado::azul);
    }
    return veredicto(textos::txt_veredicto_europeu, CorResultado::azul);
}

QString texto_tempo_decorrido(qint64 milissegundos)
{
    if (milissegundos < milissegundos_por_segundo)
        return QString::number(milissegundos) + u" ms"_s;
    // Banker's rounding: a half goes to the even number of seconds.
    qint64 segundos = milissegundos / milissegundos_por_segundo;
    const qint64 resto = milissegundos % milissegundos_por_segundo;
    const qint64 metade = milissegundos_por_segundo / 2;
    if (resto > metade || (resto == metade && segundos % 2 != 0))
        ++segundos;
    return QString::number(segundos) + u' ' + servicos::descodificar_literal(textos::txt_segundos);
}

QString texto_rotulo_resultado(const QString& texto_resultado, qsizetype numero_erros,
                               qint64 milissegundos)
{
    return texto_resultado + servicos::descodificar_literal(textos::txt_resultado_erros) +
           QString::number(numero_erros) + u' ' +
           servicos::descodificar_literal(textos::txt_resultado_tempo) +
           texto_tempo_decorrido(milissegundos);
}

} // namespace analise
