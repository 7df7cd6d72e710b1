#include "analysis/execucao_silenciosa.h"

#include "analysis/motor_analise.h"
#include "analysis/preparacao_analise.h"
#include "legendas/abrir_arquivo.h"
#include "legendas/abrir_legenda.h"
#include "rules/erros_ignorados.h"
#include "services/ansi.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "services/tranca_ficheiro.h"
#include "textos/analise.h"

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

// Writes the result file when the run completes; remembers how it ended.
class DonoSilencioso : public DonoAnalise {
  public:
    explicit DonoSilencioso(QString ficheiro_resultado)
        : ficheiro_resultado_(std::move(ficheiro_resultado))
    {
    }

    void analise_progresso(int) override {}

    void fim_analise(const ResultadoAnalise& resultado) override
    {
        const auto gravado = gravar_ficheiro_resultado(ficheiro_resultado_, resultado);
        if (!gravado) {
            resultado_ = {SaidaSilenciosa::resultado_nao_gravado,
                          u"Não foi possível gravar "_s + ficheiro_resultado_ + u": "_s +
                              gravado.erro().mensagem,
                          {}};
        }
        gravou_ = gravado.ok();
    }

    void repor_apos_analise(const ReposicaoAnalise& reposicao) override
    {
        if (reposicao.fim == FimAnalise::falhada)
            resultado_ = {
                SaidaSilenciosa::analise_falhada, u"A análise falhou: "_s + reposicao.motivo, {}};
        else if (reposicao.fim == FimAnalise::parada)
            resultado_ = {SaidaSilenciosa::analise_falhada, u"A análise foi interrompida."_s, {}};
        else if (!gravou_ && resultado_.saida == SaidaSilenciosa::concluida)
            resultado_ = {SaidaSilenciosa::resultado_nao_gravado, u"Sem resultado."_s, {}};
    }

    [[nodiscard]] const ResultadoSilencioso& resultado() const { return resultado_; }

  private:
    QString ficheiro_resultado_;
    ResultadoSilencioso resultado_;
    bool gravou_ = false;
};

// The document to examine: a subtitle file, or the subtitle entry of a zip or rar archive, by
// the road a drop takes. No one is there to pick an entry: the first is examined, and `aviso`
// says so when there were several.
servicos::Resultado<Documento> abrir_documento(const QString& ficheiro,
                                               const OpcoesAbertura& abertura, QString& aviso)
{
    if (como_abrir(ficheiro) != TipoAbertura::arquivo)
        return AbrirFicheiroLegenda(ficheiro, abertura);
    const auto legenda = ler_legenda_arquivo(
        ficheiro, abertura, [](const auto&) { return std::optional<qsizetype>(0); });
    if (!legenda)
        return legenda.erro();
    if (legenda->legendas > 1)
        aviso = ficheiro + u": o arquivo tem "_s + QString::number(legenda->legendas) +
                u" legendas; foi examinada a primeira, "_s + legenda->entrada.nome + u'.';
    return carregar_legenda(legenda->dados, legenda->entrada.ficheiro, abertura);
}

} // namespace

servicos::Resultado<qint64> gravar_ficheiro_resultado(const QString& ficheiro,
                                                      const ResultadoAnalise& resultado)
{
    QStringList linhas = resultado.linhas_resultado;
    linhas.append(resultado.texto_rotulo);
    const QString texto = servicos::texto_das_linhas(linhas);
    const auto codificacao =
        servicos::cabe_em_ansi(texto) ? servicos::Codificacao::ansi : servicos::Codificacao::utf8;
    // The next run writes it again: replaced at once, not forced to disk.
    return servicos::guardar_ficheiro_transitorio(ficheiro,
                                                  servicos::bytes_texto(texto, codificacao));
}

ResultadoSilencioso executar_silencioso(const QString& ficheiro, const OpcoesSilenciosas& opcoes)
{
    // Every run writes the same result file: runs take turns, each for its whole run.
    const auto tranca =
        servicos::TrancaFicheiro::esperar(servicos::ficheiro_tranca(opcoes.pasta_programa));
    if (!tranca)
        return {SaidaSilenciosa::resultado_nao_gravado,
                u"Não foi possível trancar "_s + tranca.erro().mensagem,
                {}};
    const QString resultado_ficheiro =
        opcoes.pasta_programa + servicos::descodificar_literal(textos::txt_ficheiro_resultado);
    // A stale result would be read as this file's verdict.
    servicos::apagar_ficheiro(resultado_ficheiro);

    OpcoesAbertura abertura;
    abertura.modo_avancado = opcoes.modo_avancado;
    QString aviso;
    const auto aberto = abrir_documento(ficheiro, abertura, aviso);
    if (!aberto) {
        QString motivo = aberto.erro().mensagem;
        if (motivo.isEmpty())
            motivo = u"O ficheiro não existe."_s;
        return {SaidaSilenciosa::ficheiro_recusado, ficheiro + u": "_s + motivo, {}};
    }
    const Documento& documento = aberto.valor();

    EntradaPreparacao entrada{documento, opcoes.opcoes, {}, {}, {}, false, true, {}, {}, {}};
    entrada.carga.categorias = opcoes.categorias;
    entrada.carga.pasta_programa = opcoes.pasta_programa;
    entrada.carga.opcoes.setFlag(regras::OpcaoCarga::modo_avancado, opcoes.modo_avancado);
    entrada.palavras_ignoradas = opcoes.palavras_ignoradas;
    entrada.carregar_erros_ignorados = [&ficheiro] {
        return regras::carregar_erros_ignorados(ficheiro);
    };
    Preparacao preparacao = preparar_analise(entrada);

    DonoSilencioso dono(resultado_ficheiro);
    MotorAnalise motor(dono);
    motor.definir_verificar_dicionario(std::move(preparacao.verificar_dicionario));
    if (opcoes.relogio) {
        motor.definir_relogio(opcoes.relogio);
        preparacao.instantaneo.inicio_analise = opcoes.relogio();
    }
    // Nothing else to do meanwhile: the run goes on this thread.
    motor.executar_aqui(std::move(preparacao.instantaneo));
    if (dono.resultado().saida != SaidaSilenciosa::concluida)
        servicos::apagar_ficheiro(resultado_ficheiro);
    ResultadoSilencioso r = dono.resultado();
    r.aviso = aviso;
    return r;
}

bool e_linha_comandos_silenciosa(const QStringList& argumentos)
{
    return argumentos.size() == 2 && argumentos.at(1) == u"-q"_s;
}

int correr_linha_comandos_silenciosa(const QStringList& argumentos, const OpcoesSilenciosas& opcoes)
{
    const ResultadoSilencioso r = executar_silencioso(argumentos.value(0), opcoes);
    // A file name is written back as the bytes it was given as.
    if (!r.aviso.isEmpty())
        std::fprintf(stderr, "vendrolix: %s\n", servicos::bytes_caminho(r.aviso).constData());
    if (r.saida != SaidaSilenciosa::concluida)
        std::fprintf(stderr, "vendrolix: %s\n", servicos::bytes_caminho(r.mensagem).constData());
    return static_cast<int>(r.saida);
}

} // namespace analise
