#pragma once
// Examinations for tests: an owner that keeps what a run delivered, and "Examinar" run in place on
// a file with the boxes a test chooses.

#include "analysis/motor_analise.h"
#include "analysis/preparacao_analise.h"
#include "colunas_documento.h"
#include "legendas/abrir_legenda.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace analise::teste {

class DonoRecolhe : public DonoAnalise {
  public:
    void analise_progresso(int) override {}

    void fim_analise(const ResultadoAnalise& r) override { resultado = r; }

    void repor_apos_analise(const ReposicaoAnalise& r) override { fim = r.fim; }

    ResultadoAnalise resultado;
    FimAnalise fim = FimAnalise::falhada;
};

/// A file's subtitles and the rows "Examinar" lists for them.
struct Exame {
    QStringList legendas;
    QList<Ocorrencia> linhas;
};

/// Runs "Examinar" on `ficheiro` with the boxes of a fresh settings file, changed by `ajustar`;
/// no user database and no word files.
inline Exame examinar_ficheiro(const QString& ficheiro,
                               const std::function<void(EntradaPreparacao&)>& ajustar = {})
{
    const auto aberto = AbrirFicheiroLegenda(ficheiro, OpcoesAbertura{});
    if (!aberto) {
        ADD_FAILURE() << "não abre: " << aberto.erro().mensagem.toStdString();
        return {};
    }
    QTemporaryDir pasta;
    EXPECT_TRUE(pasta.isValid());
    EntradaPreparacao entrada{aberto.valor(), OpcoesAnalise{}, {}, {}, {},
                              false,          false,           {}, {}, {}};
    entrada.carga.categorias = regras::categorias_por_omissao();
    entrada.carga.pasta_programa = pasta.path() + u'/';
    if (ajustar) {
        ajustar(entrada);
    }
    Preparacao preparacao = preparar_analise(entrada);
    DonoRecolhe dono;
    MotorAnalise motor(dono);
    motor.executar_aqui(std::move(preparacao.instantaneo));
    EXPECT_EQ(dono.fim, FimAnalise::concluida);
    return {colunas::texto(aberto.valor()), dono.resultado.linhas};
}

} // namespace analise::teste
