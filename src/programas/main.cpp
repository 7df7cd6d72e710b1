// The program block. A subtitle path and "-q" examine it here, on Qt Core alone, with no window and
// no display; any other start hands over to the window program beside this one, or says how to
// examine without a window when there is no display.

#include "analysis/execucao_silenciosa.h"
#include "definicoes/opcoes_janela.h"
#include "legendas/abrir_legenda.h"
#include "services/ficheiros.h"
#include "services/programa_proprio.h"
#include "services/reserva_memoria.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

// The quiet run's heap grows to about this many times the subtitle file's bytes, plus a base.
constexpr qint64 memoria_por_byte_legenda = 16;
constexpr qint64 memoria_base_bytes = 256 * 1024;

// Hands this process over to the window program beside it, with the same arguments. Its first
// argument is this program's path, so the window keeps this program's settings file.
int abrir_janela(int argc, char* argv[])
{
    const QString programa = servicos::este_programa();
    return servicos::substituir_processo(
        QFileInfo(programa).absolutePath() + u"/vendrolix-janela"_s, programa, argc, argv);
}

// The heap the quiet run of `ficheiro` will need, mapped in before it starts: one page fault per
// page is a large share of a short run. A file over the size limit counts as the limit.
void reservar_memoria_silenciosa(const QString& ficheiro)
{
    const qint64 tamanho = std::clamp(servicos::tamanho_ficheiro(ficheiro), qint64{0},
                                      analise::limite_tamanho_legenda_bytes);
    servicos::reservar_memoria(
        static_cast<std::size_t>(tamanho * memoria_por_byte_legenda + memoria_base_bytes));
}

} // namespace

int main(int argc, char* argv[])
{
    // A write over the file-size limit fails with EFBIG and is reported, instead of killing.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        // The arguments as bytes: Qt's own list loses a file name that is not UTF-8.
        const QStringList linha = servicos::argumentos_linha(argc, argv);
        if (!analise::e_linha_comandos_silenciosa(linha)) {
            if (!servicos::ha_onde_mostrar_janela(argc, argv)) {
                std::fprintf(stderr, "vendrolix: %s\n",
                             servicos::aviso_sem_ecra().toUtf8().constData());
                return 1;
            }
            return abrir_janela(argc, argv);
        }
        reservar_memoria_silenciosa(linha.at(0));
        const QCoreApplication aplicacao(argc, argv);
        const int saida = analise::correr_linha_comandos_silenciosa(
            linha, ui::opcoes_linha_comandos(servicos::este_programa()));
        // The result and settings files are written and closed: the process ends here, without
        // freeing memory or tearing Qt down.
        std::fflush(nullptr);
        std::_Exit(saida);
    }
    catch (const std::exception& e) {
        std::fprintf(stderr, "vendrolix: %s\n", e.what());
        return 1;
    }
}
