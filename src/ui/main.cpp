// The program block: a subtitle path and "-q" run the quiet examination without a display.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdio>

#include "analysis/execucao_silenciosa.h"
#include "services/ficheiros.h"
#include "ui/caixas_opcoes.h"

using namespace Qt::Literals::StringLiterals;

namespace {

enum class Saida : int {
    uso = 64,
};

analise::OpcoesAnalise opcoes_das_caixas(const ui::EstadoCaixas& c)
{
    using ui::Caixa;
    analise::OpcoesAnalise o;
    o.chkEspacosDesnecessarios = c[Caixa::chkEspacosDesnecessarios];
    o.chkErrosOCR = c[Caixa::chkErrosOCR];
    o.chkTraduAuto = c[Caixa::chkTraduAuto];
    o.chkLineDetect = c[Caixa::chkLineDetect];
    o.chkRemoverEspacosEntreNr = c[Caixa::chkRemoverEspacosEntreNr];
    o.chkNrMisturadosLetras = c[Caixa::chkNrMisturadosLetras];
    o.chkAcentosErrados = c[Caixa::chkAcentosErrados];
    o.chkSubstituirPeliculas = c[Caixa::chkSubstituirPeliculas];
    o.cbErrosPercent = c[Caixa::cbErrosPercent];
    o.chkOutrosErros = c[Caixa::chkOutrosErros];
    o.modo_profundo = c[Caixa::chkProfundo];
    o.chkDicionario = c[Caixa::chkDicionario];
    return o;
}

regras::Categorias categorias_das_caixas(const ui::EstadoCaixas& c)
{
    using regras::Categoria;
    using ui::Caixa;
    const std::pair<Caixa, Categoria> pares[] = {
        {Caixa::chkConverterSintaxe, Categoria::converter_sintaxe},
        {Caixa::chkConstFrase, Categoria::const_frase},
        {Caixa::chkPalavrasBrasileiras, Categoria::palavras_brasileiras},
        {Caixa::cbPalavrasGerundio, Categoria::palavras_gerundio},
        {Caixa::chkPodeSerBr, Categoria::pode_ser_br},
        {Caixa::chkErrosOCR, Categoria::erros_ocr},
        {Caixa::chkConfusaoCom, Categoria::confusao_com},
        {Caixa::chkErrosComuns, Categoria::erros_comuns},
        {Caixa::chkCalao, Categoria::calao},
        {Caixa::chkUtilizacao3Pessoa, Categoria::utilizacao_3pessoa},
        {Caixa::chkIdiomaDiferente, Categoria::idioma_diferente},
        {Caixa::chkFaltaAcentuacao, Categoria::falta_acentuacao},
        {Caixa::chkTraduAuto, Categoria::traducao_auto},
        {Caixa::chkDdExterna, Categoria::db_externa},
        {Caixa::chkAO, Categoria::acordo_ortografico},
    };
    regras::Categorias categorias;
    for (const auto& [caixa, categoria] : pares)
        categorias.setFlag(categoria, c[caixa]);
    return categorias;
}

int execucao_silenciosa(const QString& ficheiro)
{
    // The first profile, "Rápida", over the designed states of the boxes.
    ui::EstadoCaixas caixas = ui::EstadoCaixas::desenhado();
    ui::aplicar_perfil(ui::perfil_rapida, caixas);

    analise::OpcoesSilenciosas opcoes;
    opcoes.opcoes = opcoes_das_caixas(caixas);
    opcoes.categorias = categorias_das_caixas(caixas);
    opcoes.pasta_programa = servicos::pasta_programa();
    const analise::ResultadoSilencioso r = analise::executar_silencioso(ficheiro, opcoes);
    if (r.saida != analise::SaidaSilenciosa::concluida)
        std::fprintf(stderr, "vendrolix: %s\n", r.mensagem.toLocal8Bit().constData());
    return static_cast<int>(r.saida);
}

} // namespace

int main(int argc, char* argv[])
{
    try {
        const QCoreApplication aplicacao(argc, argv);
        const QStringList argumentos = QCoreApplication::arguments();
        if (argumentos.size() == 3 && argumentos.at(2) == u"-q"_s)
            return execucao_silenciosa(argumentos.at(1));
        std::fprintf(stderr, "%s\n", "uso: vendrolix FICHEIRO -q");
        return static_cast<int>(Saida::uso);
    }
    catch (const std::exception& e) {
        std::fprintf(stderr, "vendrolix: %s\n", e.what());
        return 1;
    }
}
