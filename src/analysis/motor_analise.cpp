#include "analysis/motor_analise.h"

#include "analysis/ciclo_regras.h"
#include "analysis/ordem_erros.h"
#include "services/morvanti_scrambler.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QObject>
#include <exception>
#include <optional>
#include <span>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace analise {

qint64 tick_ms()
{
    static const QElapsedTimer relogio = [] {
        QElapsedTimer r;
        r.start();
        return r;
    }();
    return relogio.elapsed();
}

struct MotorAnalise::Partilhado {
    DonoAnalise* dono = nullptr;
    QPointer<QObject> contexto;
    bool com_contexto = false;
    std::atomic<int> parar_analise{0};
    std::atomic<bool> em_execucao{false};
    std::function<qint64()> relogio = tick_ms;
    VerificarDicionario verificar_dicionario;
};

namespace {

std::span<const regras::TlstLegendas> regras_de(const InstantaneoAnalise& instantaneo)
{
    if (!instantaneo.regras)
        return {};
    const auto& tabela = instantaneo.regras->regras();
    return {tabela.data(), static_cast<std::size_t>(tabela.size())};
}

} // namespace

MotorAnalise::MotorAnalise(DonoAnalise& dono, QObject* contexto)
    : partilhado_(std::make_shared<Partilhado>())
{
    partilhado_->dono = &dono;
    partilhado_->contexto = contexto;
    partilhado_->com_contexto = contexto != nullptr;
}

MotorAnalise::~MotorAnalise()
{
    interromper();
    esperar();
}

void MotorAnalise::definir_relogio(std::function<qint64()> relogio)
{
    partilhado_->relogio = std::move(relogio);
}

void MotorAnalise::definir_verificar_dicionario(VerificarDicionario verificar)
{
    partilhado_->verificar_dicionario = std::move(verificar);
}

bool MotorAnalise::iniciar(InstantaneoAnalise instantaneo)
{
    if (partilhado_->em_execucao.load())
        return false;
    if (trabalhador_.joinable()) {
        // The previous worker has told its end; it is at most returning.
        if (trabalhador_.get_id() == std::this_thread::get_id())
            trabalhador_.detach();
        else
            trabalhador_.join();
    }
    partilhado_->parar_analise.store(0);
    partilhado_->em_execucao.store(true);
    trabalhador_ = std::thread([this, dados = std::move(instantaneo)]() { executar(dados); });
    return true;
}

void MotorAnalise::executar_aqui(InstantaneoAnalise instantaneo)
{
    if (partilhado_->em_execucao.load())
        return;
    partilhado_->parar_analise.store(0);
    partilhado_->em_execucao.store(true);
    executar(instantaneo);
}

void MotorAnalise::interromper()
{
    partilhado_->parar_analise.store(1);
}

bool MotorAnalise::em_execucao() const
{
    return partilhado_->em_execucao.load();
}

void MotorAnalise::esperar()
{
    if (trabalhador_.joinable() && trabalhador_.get_id() != std::this_thread::get_id())
        trabalhador_.join();
}

void MotorAnalise::executar(const InstantaneoAnalise& in)
{
    // The built-in texts the loops use are deciphered once for the run.
    const servicos::EscopoDescodificacao textos_do_exame;
    Partilhado& p = *partilhado_;
    const std::weak_ptr<Partilhado> fraco = partilhado_;

    // Hands one call to the owner: on its thread, in order, never waiting for it.
    const auto entregar = [&p, fraco](std::function<void(DonoAnalise&)> chamada, bool ultima) {
        const auto executar_chamada = [](Partilhado& alvo, const auto& f, bool fim) {
            if (fim)
                alvo.em_execucao.store(false);
            try {
                f(*alvo.dono);
            }
            catch (...) {
                // The owner's own failure must not cross the event loop.
            }
        };
        if (!p.com_contexto) {
            executar_chamada(p, chamada, ultima);
            return;
        }
        QObject* contexto = p.contexto.data();
        if (contexto == nullptr) {
            if (ultima)
                p.em_execucao.store(false);
            return;
        }
        QMetaObject::invokeMethod(
            contexto,
            [fraco, f = std::move(chamada), ultima, executar_chamada]() {
                if (const auto alvo = fraco.lock())
                    executar_chamada(*alvo, f, ultima);
            },
            Qt::QueuedConnection);
    };

    ListaErros lista;
    ReposicaoAnalise reposicao;
    try {
        lista.definir_documento(in.legendas_texto, in.total_legendas_txt);
        lista.definir_palavras_ignoradas(in.palavras_ignoradas);
        lista.definir_erros_ignorados(in.erros_ignorados);
        if (in.reanalisar) {
            lista.substituir_linhas(in.linhas_anteriores);
            lista.substituir_chaves(in.chaves_anteriores);
        }

        const std::span<const regras::TlstLegendas> regras = regras_de(in);
        const IndiceRegras indice(regras);
        EstadoRegras estado;
        estado.guardar_linhas = in.modo_silencioso;
        const auto origem = in.utf8 ? servicos::OrigemTexto::utf8 : servicos::OrigemTexto::ansi;

        for (qsizetype j = 0; j < in.legendas_texto.size(); ++j) {
            const int nr_linha = static_cast<int>(j + 1);
            if (p.parar_analise.load() == 1) {
                reposicao.fim = FimAnalise::parada;
                break;
            }
            const QString& guardada = in.legendas_texto.at(j);
            const QString t = sem_marcas(guardada, in.opcoes);
            const servicos::FormasPesquisa formas = servicos::formas_pesquisa(t, origem);
            const int posicao = static_cast<int>(j + 1);
            entregar([posicao](DonoAnalise& d) { d.analise_progresso(posicao); }, false);

            if (in.opcoes.chkDicionario) {
                if (p.verificar_dicionario)
                    p.verificar_dicionario(nr_linha, formas.b, guardada, lista);
                continue;
            }

            contar_texto(estado.contagem, formas.a, t);
            // Most subtitles hold no rule text: their line text is never built.
            if (const auto ocorrencias = indice.ocorrencias(formas); !ocorrencias.empty())
                tratar_ocorrencias(regras, ocorrencias,
                                   {nr_linha, lista.texto_linha(nr_linha), guardada, t, formas},
                                   estado, lista);
            std::optional<QString> sem_pontos; // built once, by the first detector that reads it
            for (const Detector& d : detectores_por_legenda()) {
                if (!(in.opcoes.*d.gate))
                    continue;
                if (d.forma == FormaTexto::sem_pontos && !sem_pontos)
                    sem_pontos = texto_na_forma(d.forma, guardada, t);
                const EntradaDetector entrada{d.forma == FormaTexto::sem_pontos
                                                  ? *sem_pontos
                                                  : texto_na_forma(d.forma, guardada, t),
                                              nr_linha, in.opcoes, in.pares_maiusculas, origem};
                d.funcao(entrada, lista);
            }
        }

        if (reposicao.fim != FimAnalise::parada) {
            ResultadoAnalise resultado;
            if (in.opcoes.chkDicionario)
                resultado.veredicto = {in.texto_resultado_dicionario, CorResultado::azul};
            else if (in.reanalisar && in.veredicto_anterior)
                resultado.veredicto = *in.veredicto_anterior;
            else
                resultado.veredicto =
                    calcular_veredicto(evidencia(estado.contagem, estado.ocorrencias));

            procurar_outros_erros(
                {in.legendas_texto, in.opcoes,
                 in.utf8 ? servicos::OrigemTexto::utf8 : servicos::OrigemTexto::ansi},
                lista);
            lista.ordenar_chaves();
            tratar_lista_erros(lista);

            resultado.linhas = lista.linhas();
            resultado.chaves_erros = lista.chaves_erros();
            resultado.ocorrencias = estado.ocorrencias;
            resultado.contagem_a = estado.contagem.contagem_a;
            resultado.contagem_b = estado.contagem.contagem_b;
            resultado.linhas_resultado = std::move(estado.linhas_resultado);
            resultado.milissegundos = p.relogio() - in.inicio_analise;
            resultado.texto_rotulo =
                texto_rotulo_resultado(resultado.veredicto.texto_resultado, resultado.linhas.size(),
                                       resultado.milissegundos);
            entregar([r = std::move(resultado)](DonoAnalise& d) { d.fim_analise(r); }, false);
        }
    }
    catch (const std::exception& e) {
        reposicao.fim = FimAnalise::falhada;
        reposicao.motivo = QString::fromLocal8Bit(e.what());
    }
    catch (...) {
        reposicao.fim = FimAnalise::falhada;
        reposicao.motivo = u"?"_s;
    }

    reposicao.linhas = lista.linhas();
    reposicao.chaves_erros = lista.chaves_erros();
    p.parar_analise.store(0);
    entregar([r = std::move(reposicao)](DonoAnalise& d) { d.repor_apos_analise(r); }, true);
}

} // namespace analise
