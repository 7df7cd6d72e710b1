// Benchmark, run by hand (not a test): the dictionary mode on a 1,500-subtitle film made of the
// European subtitles of the evaluation set; times of loading the word lists (carrega_dic) and of
// the dictionary run, with the word files the build generated into the program folder.

#include "analysis/modo_dicionario.h"
#include "analysis/motor_analise.h"
#include "legendas/abrir_legenda.h"
#include "services/ficheiros.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// Number of subtitle blocks written into the generated film; the European texts are cycled until
// this count is reached.
constexpr int legendas_filme = 1500;
// Each timed step runs this many times and only the fastest run is reported.
constexpr int repeticoes = 5;

// The subtitle blocks of the evaluation set's European films, renumbered and repeated.
QByteArray filme_srt()
{
    // Joined text of every subtitle of each European evaluation file, in file-name order; a file
    // that fails to open is skipped.
    QStringList textos;
    const QDir pasta(QStringLiteral(VX_FONTE "/tests/fixtures/avaliacao/europeu"));
    for (const QString& nome : pasta.entryList({u"*.srt"_s}, QDir::Files, QDir::Name)) {
        const auto doc = analise::AbrirFicheiroLegenda(pasta.filePath(nome), {});
        if (doc)
            textos += analise::textos_unidos(doc.valor());
    }
    QString srt;
    // Stops at once if no text was read, which leaves the film empty.
    for (int i = 0; i < legendas_filme && !textos.isEmpty(); ++i) {
        // Each block starts three seconds after the previous one and lasts 2.5 s. For i = 1200, s
        // = 3600 and the block runs from 01:00:00,000 to 01:00:02,500.
        const int s = i * 3;
        const auto tempo = [](int segundos, int ms) {
            return QString::asprintf("%02d:%02d:%02d,%03d", segundos / 3600, segundos / 60 % 60,
                                     segundos % 60, ms);
        };
        // Texts are cycled with i % size. The '|' that joins lines in the stored text becomes a
        // CRLF line break. The copy is needed because replace changes the string in place.
        srt += QString::number(i + 1) + u"\r\n"_s + tempo(s, 0) + u" --> "_s + tempo(s + 2, 500) +
               u"\r\n"_s + QString(textos.at(i % textos.size())).replace(u'|', u"\r\n"_s) +
               u"\r\n\r\n"_s;
    }
    return srt.toUtf8();
}

// Engine owner that ignores progress and restore calls and only keeps how many result rows the run
// ended with.
class DonoBench : public analise::DonoAnalise {
  public:
    void analise_progresso(int) override {}

    void fim_analise(const analise::ResultadoAnalise& r) override { linhas = r.linhas.size(); }

    void repor_apos_analise(const analise::ReposicaoAnalise&) override {}

    qsizetype linhas = 0;
};

// Best of the repetitions, in milliseconds.
double melhor_ms(const std::function<void()>& f)
{
    // Starts at the largest double so that the first run always replaces it.
    double melhor = std::numeric_limits<double>::max();
    for (int i = 0; i < repeticoes; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        melhor = std::min(melhor, static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    return melhor;
}

} // namespace

int main()
{
    // The film lives in a temporary folder that is removed when pasta leaves scope. It is read
    // back through the normal subtitle opener, so the timed runs see the document the program
    // would see.
    QTemporaryDir pasta;
    const QString ficheiro = pasta.filePath(u"filme.srt"_s);
    if (!servicos::guardar_ficheiro(ficheiro, filme_srt()).ok())
        return 1;
    const auto aberto = analise::AbrirFicheiroLegenda(ficheiro, {});
    if (!aberto)
        return 1;
    const analise::Documento& doc = aberto.valor();
    const QString programa = QStringLiteral(VX_PASTA_PROGRAMA "/");

    regras::CargaDicionario carga;
    // Only the European load is kept, and its dictionary and result text feed the dictionary run
    // below. The Brazilian load is timed and thrown away.
    const double ms_carga =
        melhor_ms([&] { carga = analise::carregar_dicionario(doc, programa, false); });
    const double ms_carga_br =
        melhor_ms([&] { (void)analise::carregar_dicionario(doc, programa, true); });

    const double ms_regras = melhor_ms([] { (void)analise::regras_dicionario(false); });

    DonoBench dono;
    // A new engine is built in every repetition, so its setup counts in the time; dono.linhas
    // holds the count from the last repetition when printed.
    const double ms_exame = melhor_ms([&] {
        analise::MotorAnalise motor(dono);
        motor.definir_verificar_dicionario(analise::verificacao_dicionario(carga.dicionario));
        analise::InstantaneoAnalise in;
        in.legendas_texto = analise::textos_unidos(doc);
        in.total_legendas_txt = doc.total_legendas_txt;
        in.opcoes.chkDicionario = true;
        in.texto_resultado_dicionario = carga.texto_resultado;
        motor.executar_aqui(std::move(in));
    });

    std::printf("film: %lld subtitles; %s\n",
                static_cast<long long>(analise::textos_unidos(doc).size()),
                carga.texto_resultado.toUtf8().constData());
    std::printf("load of the word lists (carrega_dic): %.1f ms (with the br lists: %.1f ms)\n",
                ms_carga, ms_carga_br);
    std::printf("  of which the rule words offered: %.1f ms\n", ms_regras);
    std::printf("dictionary run: %.1f ms, %lld unknown words\n", ms_exame,
                static_cast<long long>(dono.linhas));
    return 0;
}
