// Benchmark, run by hand: time of the rule admission and of a whole rule load for a generated
// film, with the built-in tables and with a synthetic set of rules at scale (best of 5 runs,
// thread CPU time).

#include "rules/carregar_regras.h"
#include "rules/tabelas_embutidas.h"
#include "services/funcoes_texto.h"
#include "services/normalizacao.h"

#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace regras;

// A mix of European and Brazilian words, so the generated subtitles and the synthetic rules draw
// on the same words and many rules really occur in the text.
const QStringList vocabulario = {
    u"eu"_s,        u"tu"_s,       u"ele"_s,     u"não"_s,    u"sim"_s,    u"casa"_s,
    u"comboio"_s,   u"está"_s,     u"vamos"_s,   u"agora"_s,  u"depois"_s, u"porque"_s,
    u"quero"_s,     u"falar"_s,    u"contigo"_s, u"amanhã"_s, u"Lisboa"_s, u"carro"_s,
    u"rapariga"_s,  u"obrigado"_s, u"então"_s,   u"também"_s, u"você"_s,   u"fazendo"_s,
    u"autocarro"_s, u"ônibus"_s,   u"tá"_s,      u"legal"_s,  u"acção"_s,  u"facto"_s};

// Draws one vocabulary word uniformly at random.
QString palavra(QRandomGenerator& g)
{
    return vocabulario[g.bounded(static_cast<int>(vocabulario.size()))];
}

// Each subtitle has two lines joined by '|'. Each line opens with '-', holds 3 to 7 words (3 +
// bounded(5)) and ends in '.' or '?'. texto_legenda gets the locale-lowercased text with
// punctuation cleaned, texto_legenda_bruto keeps the punctuation, and both are prefixed with a
// space.
TextoDocumento filme(int legendas, QRandomGenerator& g)
{
    TextoDocumento doc;
    for (int i = 0; i < legendas; ++i) {
        QString texto;
        for (int linha = 0; linha < 2; ++linha) {
            if (linha > 0) {
                texto += u'|';
            }
            texto += u'-';
            for (int n = 0, total = 3 + static_cast<int>(g.bounded(5)); n < total; ++n) {
                texto += (n > 0 ? u" "_s : QString()) + palavra(g);
            }
            texto += g.bounded(2) ? u"."_s : u"?"_s;
        }
        const QString minusculas = servicos::minusculas_locale(texto);
        doc.texto_legenda +=
            u' ' + servicos::limpar_pontuacao(minusculas, servicos::Pontuacao::limpar);
        doc.texto_legenda_bruto += u' ' + minusculas;
    }
    return doc;
}

// Each error has 1 to 3 vocabulary words. About one word in four gets a random letter from a to z
// appended, so part of the rules cannot occur in the document and the admission has something to
// refuse.
QList<TlstLegendas> regras_sinteticas(int total, QRandomGenerator& g)
{
    QList<TlstLegendas> regras;
    for (int i = 0; i < total; ++i) {
        QString erro;
        for (int n = 0, k = 1 + static_cast<int>(g.bounded(3)); n < k; ++n) {
            QString w = palavra(g);
            if (g.bounded(4) == 0) {
                w += QChar(u'a' + static_cast<char16_t>(g.bounded(26)));
            }
            erro += (n > 0 ? u" "_s : QString()) + w;
        }
        regras.append({u"sugestão"_s, u"Tipo: "_s, erro});
    }
    return regras;
}

// Number of runs per measurement; melhor_tempo keeps the fastest.
constexpr int repeticoes = 5;

// Thread CPU time in ms: steadier than wall time on a busy machine.
double agora_ms()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Whole seconds are turned into ms and nanoseconds divided by 1e6, giving one double in ms.
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Best of a few runs of f.
template <typename F> double melhor_tempo(F&& f)
{
    // Starts above any real time, so the first run always replaces it.
    double melhor = 1e300;
    for (int i = 0; i < repeticoes; ++i) {
        const double inicio = agora_ms();
        f();
        melhor = std::min(melhor, agora_ms() - inicio);
    }
    return melhor;
}

// A fresh table is built inside each run, so every repetition admits from empty; admitidas ends up
// holding the count of the last run.
double medir_admissao(const TextoDocumento& doc, const QList<TlstLegendas>& ofertas,
                      qsizetype* admitidas)
{
    return melhor_tempo([&] {
        TabelaRegras tabela(doc, {});
        tabela.adicionar_lote(ofertas);
        *admitidas = tabela.nr_regras();
    });
}

} // namespace

int main()
{
    // A fixed seed gives the same documents and rules each time, so timings can be compared
    // between runs.
    QRandomGenerator g(2026);
    const TextoDocumento doc = filme(1500, g);

    // Built-in tables: every category, the orthographic agreement, the advanced mode.
    EntradaCarga entrada;
    // Every category named here is on, and db_externa is cleared, so the user database plays no
    // part in the load being timed.
    entrada.categorias = categorias_por_omissao() | Categoria::calao |
                         Categoria::utilizacao_3pessoa | Categoria::traducao_auto |
                         Categoria::acordo_ortografico;
    entrada.categorias.setFlag(Categoria::db_externa, false);
    entrada.opcoes = OpcaoCarga::modo_avancado;
    QList<TlstLegendas> embutidas;
    // Offers every built-in table with the advanced rules included; admitting this list is timed
    // apart from the whole load.
    for (const TabelaEmbutida t : todas_tabelas_embutidas()) {
        oferecer_tabela(t, RegrasAvancadas::incluir, embutidas);
    }
    ResultadoCarga carga;
    // The lambda writes carga on every run, and the last one supplies the admitted count printed
    // below.
    const double ms_carga = melhor_tempo([&] { carga = carregar_regras(entrada, doc); });
    qsizetype admitidas = 0;
    const double ms_admissao = medir_admissao(doc, embutidas, &admitidas);
    std::printf("built-in tables: %lld rules offered, %lld admitted; admission %.2f ms, "
                "whole load %.2f ms (1500 subtitles)\n",
                static_cast<long long>(embutidas.size()),
                static_cast<long long>(carga.tabela->nr_regras()), ms_admissao, ms_carga);

    // Synthetic rules: admission against document size and rule count.
    for (const int n_regras : {6900, 13800, 27600}) {
        // Rules are generated once for each count and reused for the three document sizes; the
        // generator keeps advancing, so each document differs.
        const QList<TlstLegendas> sinteticas = regras_sinteticas(n_regras, g);
        for (const int n_legendas : {750, 1500, 3000}) {
            const TextoDocumento d = filme(n_legendas, g);
            const double ms = medir_admissao(d, sinteticas, &admitidas);
            std::printf("synthetic: %5d rules, %4d subtitles (%6lld chars): admission %7.2f ms, "
                        "%lld admitted\n",
                        n_regras, n_legendas, static_cast<long long>(d.texto_legenda.size()), ms,
                        static_cast<long long>(admitidas));
        }
    }
    // The plain search, rule by rule, for comparison (one run).
    const QList<TlstLegendas> sinteticas = regras_sinteticas(13800, g);
    // A single run, not best of 5: each rule goes through adicionar_na_db one at a time against
    // the 1500-subtitle document, for comparison with the batch admission timed above.
    const double inicio = agora_ms();
    TabelaRegras simples(doc, {});
    for (const TlstLegendas& r : sinteticas) {
        simples.adicionar_na_db(r.erro, r.msg, r.sugestao);
    }
    std::printf("plain search, rule by rule: 13800 rules, 1500 subtitles: %.2f ms\n",
                agora_ms() - inicio);
    return 0;
}
