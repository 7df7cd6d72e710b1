#pragma once
// An owner of an examination for tests: keeps what the run delivered and how it ended.

#include "analysis/motor_analise.h"

namespace analise::teste {

class DonoRecolhe : public DonoAnalise {
  public:
    void analise_progresso(int) override {}

    void fim_analise(const ResultadoAnalise& r) override { resultado = r; }

    void repor_apos_analise(const ReposicaoAnalise& r) override { fim = r.fim; }

    ResultadoAnalise resultado;
    FimAnalise fim = FimAnalise::falhada;
};

} // namespace analise::teste
