// Benchmark, run by hand (not a test): a generated film examined with every rule category and
// every detector; times of the rule load (admission filter), of the rule loop by plain search
// and by the automaton, of the whole run, of a full examination by the program's own elapsed
// figure (rules loaded, deep mode, the other-errors pass), and of the whole quiet process.
// "bench_analise --filmes PASTA" only writes the generated films there (filme_<n>.srt);
// "bench_analise N..." measures those film sizes only; "bench_analise --exame RUNS" runs only the
// full examination of the 1,500-entry film, RUNS times, and prints the median processor time of
// one in microseconds (for a profiler, and for comparing builds on a busy machine, where the
// processor time drifts less than the elapsed one).

#include "analysis/ciclo_regras.h"
#include "analysis/motor_analise.h"
#include "analysis/preparacao_analise.h"
#include "legendas/abrir_legenda.h"
#include "rules/carregar_regras.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "services/normalizacao.h"
#include "textos/analise.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList frases = {
    u"Bom dia, Joana."_s,
    u"Já tomaste o pequeno-almoço?"_s,
    u"Estou fazendo o café."_s,
    u"O ônibus passa às oito."_s,
    u"Vamos apanhar o trem."_s,
    u"A geladeira está vazia."_s,
    u"Não te esqueças das chaves!"_s,
    u"Liga-me quando chegares."_s,
    u"Você quer um  cafezinho?"_s,
    u"Tenho 2 0 euros no bolso."_s,
    u"Ele disse-me que sim ."_s,
    u"O  comboio chega às 10h."_s,
    u"Isso é legal, cara."_s,
    u"A direcção pediu 50 % a mais."_s,
    u"<i>Onde está o teu casaco?</i>"_s,
    u"{\\an8}Até logo, Maria."_s,
    u"Me lembro de tudo."_s,
    u"Eles estão a chegar a casa."_s,
};

// The error texts of every built-in rule table, so that the film admits many rules.
QStringList erros_das_tabelas()
{
    QStringList erros;
    const QDir pasta(QStringLiteral(VX_FONTE "/src/rules/tabelas"));
    for (const QString& nome : pasta.entryList({u"*.tsv"_s}, QDir::Files)) {
        const auto dados = servicos::ler_ficheiro(pasta.filePath(nome));
        if (!dados.ok())
            continue;
        for (const QString& linha : QString::fromUtf8(dados.valor()).split(u'\n')) {
            // Rule rows only: the one-word lists (markers, word classes) hold no error.
            if (linha.isEmpty() || linha.startsWith(u'#') || !linha.contains(u'\t'))
                continue;
            const QString erro = linha.section(u'\t', 0, 0).trimmed();
            if (!erro.isEmpty())
                erros << erro;
        }
    }
    return erros;
}

QByteArray filme_srt(int legendas, const QStringList& erros)
{
    QRandomGenerator g(1500);
    QString srt;
    for (int i = 0; i < legendas; ++i) {
        const int s = i * 3;
        const auto tempo = [](int segundos, int ms) {
            return QString::asprintf("%02d:%02d:%02d,%03d", segundos / 3600, segundos / 60 % 60,
                                     segundos % 60, ms);
        };
        srt += QString::number(i + 1) + u"\r\n"_s + tempo(s, 0) + u" --> "_s + tempo(s + 2, 500) +
               u"\r\n"_s;
        srt += frases.at(g.bounded(static_cast<int>(frases.size()))) + u"\r\n"_s;
        if (!erros.isEmpty() && g.bounded(3) == 0)
            srt += u"E "_s + erros.at(g.bounded(static_cast<int>(erros.size()))) + u".\r\n"_s;
        else if (g.bounded(2) != 0)
            srt += frases.at(g.bounded(static_cast<int>(frases.size()))) + u"\r\n"_s;
        srt += u"\r\n"_s;
    }
    return srt.toUtf8();
}

class DonoBench : public analise::DonoAnalise {
  public:
    void analise_progresso(int) override {}

    void fim_analise(const analise::ResultadoAnalise& r) override { resultado = r; }

    void repor_apos_analise(const analise::ReposicaoAnalise& r) override { fim = r.fim; }

    analise::ResultadoAnalise resultado;
    analise::FimAnalise fim = analise::FimAnalise::falhada;
};

// Best of n, in milliseconds.
double melhor(int n, const std::function<void()>& f)
{
    double m = 1e18;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        m = std::min(m, static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    return m;
}

constexpr int tamanhos[] = {750, 1500, 3000, 12000};

QString gravar_filme(int legendas, const QString& pasta, const QStringList& erros)
{
    const QString ficheiro = pasta + u"/filme_"_s + QString::number(legendas) + u".srt"_s;
    return servicos::guardar_ficheiro(ficheiro, filme_srt(legendas, erros)).ok() ? ficheiro
                                                                                 : QString();
}

// The median of n runs of the program's own elapsed figure for a full examination: every rule
// category, every detector, deep mode and the other-errors pass, rules loaded as "Examinar" does.
qint64 exame_completo_ms(const analise::Documento& doc, int n)
{
    analise::OpcoesAnalise opcoes;
    opcoes.chkTraduAuto = true;
    opcoes.modo_profundo = true;
    std::vector<qint64> figuras;
    for (int i = 0; i < n; ++i) {
        analise::EntradaPreparacao entrada{doc, opcoes, {}, {}, {}, false, false, {}, {}, {}};
        entrada.carga.categorias = regras::Categorias::fromInt(0x7fff);
        analise::Preparacao preparacao = analise::preparar_analise(entrada);
        DonoBench dono;
        analise::MotorAnalise motor(dono);
        motor.iniciar(std::move(preparacao.instantaneo));
        motor.esperar();
        figuras.push_back(dono.resultado.milissegundos);
    }
    std::sort(figuras.begin(), figuras.end());
    return figuras[figuras.size() / 2];
}

void medir(int legendas, const QString& pasta, const QStringList& erros)
{
    const QString ficheiro = gravar_filme(legendas, pasta, erros);
    const auto lidos = servicos::ler_ficheiro(ficheiro);
    if (!lidos.ok())
        return;
    const QByteArray dados = lidos.valor();
    analise::OpcoesAbertura abertura;
    abertura.modo_avancado = true;
    const auto doc = analise::carregar_legenda(dados, ficheiro, abertura);
    if (!doc.ok()) {
        std::printf("film refused: %s\n", qPrintable(doc.erro().mensagem));
        return;
    }

    regras::EntradaCarga carga;
    carga.categorias = regras::Categorias::fromInt(0x7fff);
    carga.pasta_programa = pasta + u'/';
    const regras::TextoDocumento texto{doc->texto_legenda, doc->texto_legenda_bruto};
    std::shared_ptr<const regras::TabelaRegras> tabela;
    const double carga_ms =
        melhor(5, [&] { tabela = regras::carregar_regras(carga, texto).tabela; });

    analise::InstantaneoAnalise in;
    in.legendas_texto = analise::textos_unidos(*doc);
    in.total_legendas_txt = doc->total_legendas_txt;
    in.utf8 = true;
    in.regras = tabela;
    in.pares_maiusculas = tabela->pares_maiusculas();
    in.opcoes.modo_profundo = true;

    // The rule loop alone: plain search against the automaton, over the same forms.
    std::vector<servicos::FormasPesquisa> formas;
    for (const QString& t : in.legendas_texto)
        formas.push_back(servicos::formas_pesquisa(t, servicos::OrigemTexto::utf8));
    const auto& r = tabela->regras();
    const std::span<const regras::TlstLegendas> regras_span(r.data(),
                                                            static_cast<std::size_t>(r.size()));
    std::size_t n_literal = 0;
    std::size_t n_indice = 0;
    const double literal_ms = melhor(legendas > 3000 ? 1 : 3, [&] {
        n_literal = 0;
        for (const auto& f : formas)
            n_literal += analise::ocorrencias_literais(regras_span, f).size();
    });
    const double indice_ms = melhor(3, [&] {
        const analise::IndiceRegras indice(regras_span);
        n_indice = 0;
        for (const auto& f : formas)
            n_indice += indice.ocorrencias(f).size();
    });

    DonoBench dono;
    analise::MotorAnalise motor(dono);
    const double corrida_ms = melhor(5, [&] {
        motor.iniciar(in);
        motor.esperar();
    });

    const QString programa = QStringLiteral(VX_PROGRAMA);
    int saida = 0;
    const double processo_ms = melhor(3, [&] {
        QProcess p;
        p.start(programa, {ficheiro, u"-q"_s});
        p.waitForFinished(60000);
        saida = p.exitCode();
    });

    const qint64 exame_ms = exame_completo_ms(doc.valor(), 7);

    std::printf("%5d subtitles: %4lld rules admitted, rule load %7.2f ms | rule loop: plain %7.2f "
                "ms, automaton %6.2f ms (%zu = %zu occurrences) | run %7.2f ms, %lld rows | "
                "full examination %4lld ms (own figure, median of 7) | quiet process %7.2f ms "
                "(exit code %d)\n",
                legendas, static_cast<long long>(tabela->nr_regras()), carga_ms, literal_ms,
                indice_ms, n_literal, n_indice, corrida_ms,
                static_cast<long long>(dono.resultado.linhas.size()),
                static_cast<long long>(exame_ms), processo_ms, saida);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--filmes") == 0) {
        const QStringList erros = erros_das_tabelas();
        for (const int legendas : tamanhos) {
            if (gravar_filme(legendas, QString::fromLocal8Bit(argv[2]), erros).isEmpty())
                return 1;
        }
        return 0;
    }
    QTemporaryDir pasta;
    if (!pasta.isValid())
        return 1;
    if (argc == 3 && std::strcmp(argv[1], "--exame") == 0) {
        const QString ficheiro = gravar_filme(1500, pasta.path(), erros_das_tabelas());
        const auto lidos = servicos::ler_ficheiro(ficheiro);
        if (!lidos.ok())
            return 1;
        analise::OpcoesAbertura abertura;
        abertura.modo_avancado = true;
        const auto doc = analise::carregar_legenda(lidos.valor(), ficheiro, abertura);
        if (!doc.ok())
            return 1;
        std::vector<qint64> us;
        for (int i = 0; i < std::max(1, std::atoi(argv[2])); ++i) {
            timespec a{};
            timespec b{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &a);
            exame_completo_ms(doc.valor(), 1);
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &b);
            us.push_back((b.tv_sec - a.tv_sec) * 1000000 + (b.tv_nsec - a.tv_nsec) / 1000);
        }
        std::sort(us.begin(), us.end());
        std::printf("%lld\n", static_cast<long long>(us[us.size() / 2]));
        return 0;
    }
    std::printf("best of several runs, wall time\n");
    constexpr int decifracoes = 20000;
    qsizetype tamanho = 0;
    const double decifrar_ms = melhor(3, [&] {
        for (int i = 0; i < decifracoes; ++i)
            tamanho += servicos::descodificar_literal(textos::txt_sep_posicao).size();
    });
    std::printf("one built-in text deciphered: %.2f us\n", decifrar_ms * 1000.0 / decifracoes);
    const QStringList erros = erros_das_tabelas();
    std::printf("%lld error texts of the built-in tables sprinkled over the film\n",
                static_cast<long long>(erros.size()));
    std::vector<int> escolhidos(std::begin(tamanhos), std::end(tamanhos));
    if (argc > 1) {
        escolhidos.clear();
        for (int i = 1; i < argc; ++i)
            escolhidos.push_back(std::atoi(argv[i]));
    }
    for (const int legendas : escolhidos)
        medir(legendas, pasta.path(), erros);
    return 0;
}
