#include "definicoes/caixas_opcoes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using ui::Caixa;

TEST(Perfis, CadaPerfilLimpaEMarcaAsSuas)
{
    struct Caso {
        int perfil;
        std::vector<Caixa> marcadas;
    };

    const Caso casos[] = {
        {0, {Caixa::chkPalavrasBrasileiras}},
        {1,
         {Caixa::chkPalavrasBrasileiras, Caixa::cbPalavrasGerundio, Caixa::chkPodeSerBr,
          Caixa::chkConfusaoCom, Caixa::chkConstFrase, Caixa::chkUtilizacao3Pessoa,
          Caixa::chkConverterSintaxe}},
        {2,
         {Caixa::chkOutrosErros, Caixa::chkErrosComuns, Caixa::chkFaltaAcentuacao,
          Caixa::chkAcentosErrados, Caixa::chkNrMisturadosLetras, Caixa::chkRemoverEspacosEntreNr,
          Caixa::chkSubstituirPeliculas, Caixa::chkEspacosDesnecessarios, Caixa::chkLineDetect,
          Caixa::cbErrosPercent, Caixa::chkErrosOCR}},
        {3, {Caixa::chkAO}},
        {4, {}},
        {-1, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.perfil);
        ui::EstadoCaixas e;
        for (const auto& d : ui::tabela_caixas()) {
            e.marcar(d.caixa, true);
        }
        ui::aplicar_perfil(c.perfil, e);
        for (const auto& d : ui::tabela_caixas()) {
            const bool esperada =
                !d.limpa_por_perfil || std::ranges::find(c.marcadas, d.caixa) != c.marcadas.end();
            EXPECT_EQ(e[d.caixa], esperada) << static_cast<int>(d.caixa);
        }
    }
    EXPECT_FALSE(ui::definicao(Caixa::chkCalao).limpa_por_perfil);
    EXPECT_FALSE(ui::definicao(Caixa::chkProfundo).limpa_por_perfil);
}

} // namespace
