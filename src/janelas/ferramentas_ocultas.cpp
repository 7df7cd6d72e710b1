#include "janelas/ferramentas_ocultas.h"

#include "analysis/comparar_traducoes.h"
#include "analysis/listas_detectores.h"
#include "controlos/ajustar_colunas.h"
#include "rules/ferramentas_regras.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/ferramentas.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

using servicos::descodificar_literal;

constexpr int folga_coluna_px = 20;
constexpr int coluna_erro = 3;
constexpr int coluna_sugestao = 4;

QString pasta_actual()
{
    return QDir::currentPath() + u'/';
}

} // namespace

FerramentasOcultas::FerramentasOcultas(JanelaFerramentas& janela,
                                       const ControlosResultado& resultado, QWidget* centro)
    : QObject(centro), janela_(janela), resultado_(resultado)
{
    const struct {
        const char16_t* nome;
        const char16_t* texto;
        void (FerramentasOcultas::*accao)();
    } botoes[] = {
        {u"Button2", u"Button2", &FerramentasOcultas::Button2Click},
        {u"Button3", u"Button3", &FerramentasOcultas::Button3Click},
        {u"Button5", u"Tradução", &FerramentasOcultas::Button5Click},
        {u"Button6", u"Button6", &FerramentasOcultas::Button6Click},
        {u"Button7", u"Button7", &FerramentasOcultas::Button7Click},
    };

    for (const auto& b : botoes) {
        auto* botao = new QPushButton(QString::fromUtf16(b.texto), centro);
        botao->setObjectName(QString::fromUtf16(b.nome));
        botao->setVisible(false);
        connect(botao, &QPushButton::clicked, this, b.accao);
    }
    resultado_.lblresultado->installEventFilter(this);
}

void FerramentasOcultas::Button2Click()
{
    QTreeView& lista = *resultado_.lvErros;
    const QAbstractItemModel& modelo = *lista.model();
    const QFontMetrics medida = lista.fontMetrics();
    for (int c = 0; c < modelo.columnCount(); ++c) {
        int largura = medida.horizontalAdvance(modelo.headerData(c, Qt::Horizontal).toString());
        for (int i = 0; i < modelo.rowCount(); ++i) {
            largura =
                std::max(largura, medida.horizontalAdvance(modelo.index(i, c).data().toString()));
        }
        lista.setColumnWidth(c, largura + folga_coluna_px);
    }
}

void FerramentasOcultas::Button3Click()
{
    QTreeView& lista = *resultado_.lvErros;
    controlos::ajustar_largura(lista, coluna_erro, static_cast<int>(controlos::ModoColuna::maior));
    int outras = 0;
    for (int c = 0; c < coluna_sugestao; ++c) {
        outras += lista.columnWidth(c);
    }
    lista.setColumnWidth(coluna_sugestao, std::max(lista.header()->sectionSizeHint(coluna_sugestao),
                                                   lista.viewport()->width() - outras));
}

void FerramentasOcultas::Button5Click()
{
    resultado_.lvErros->setVisible(!resultado_.lvErros->isVisible());
    resultado_.painel_resultado->setVisible(resultado_.lvErros->isVisible());

    const QString pasta = pasta_actual();
    const analise::ComparacaoTraducoes r = analise::comparar_traducoes(pasta);
    QStringList relatorio = r.relatorio;
    if (r.contagem_diferente) {
        const auto gravar = [&](const char16_t* nome, const QStringList& linhas) {
            const QString ficheiro = pasta + descodificar_literal(nome);
            const QString texto = servicos::texto_das_linhas(linhas);
            if (!servicos::guardar_texto_codificado(ficheiro, texto, servicos::Codificacao::utf8)) {
                relatorio.append(ficheiro);
            }
        };
        gravar(textos::txt_ficheiro_juntos, r.juntos);
        gravar(textos::txt_ficheiro_versao, r.versao_diferente);
        janela_.mostrar_mensagem(descodificar_literal(textos::txt_msg_contagem_diferente));
    }
    relatorio += r.falhas;
    janela_.mostrar_mensagem(relatorio.join(u'\n'));
}

void FerramentasOcultas::Button6Click()
{
    janela_.mostrar_mensagem(janela_.chaves_erros().join(u'\n'));
}

void FerramentasOcultas::Button7Click()
{
    const QString rar = janela_.ultimo_rar_largado();
    if (!rar.isEmpty() && QFileInfo(rar).isFile()) {
        janela_.como_abrir(rar);
    }
}

bool FerramentasOcultas::eventFilter(QObject* objecto, QEvent* evento)
{
    if (objecto == resultado_.lblresultado && evento->type() == QEvent::MouseButtonRelease) {
        lblresultadoClick();
    }
    return QObject::eventFilter(objecto, evento);
}

void FerramentasOcultas::estatistica_db_diaria()
{
    const auto escrito =
        regras::estatistica_db_diaria(servicos::pasta_programa(), QDateTime::currentDateTime());
    if (!escrito) {
        janela_.mostrar_mensagem(escrito.erro().mensagem);
    }
}

void FerramentasOcultas::tira_palavras_duplicadas()
{
    if (!janela_.definicoes().modo_avancado || janela_.analise_em_curso()) {
        return;
    }
    const regras::RelatorioDuplicados r = regras::tira_palavras_duplicadas();
    for (const QString& repetido : r.repetidos) {
        const QString citado = u'\'' + repetido + u'\'';
        QApplication::clipboard()->setText(citado);
        janela_.mostrar_mensagem(citado);
    }
    if (auto gravado = regras::gravar_relatorio_duplicados(servicos::pasta_programa(), r);
        !gravado) {
        janela_.mostrar_mensagem(gravado.erro().mensagem);
    }
}

void FerramentasOcultas::criar_lista_verbos()
{
    QStringList lista_verbos;
    analise::preencher_lista_verbos(lista_verbos);
    const auto verbos = regras::criar_lista_verbos_ficheiro(
        servicos::pasta_programa(), analise::textos_unidos(janela_.documento()), lista_verbos);
    if (!verbos) {
        janela_.mostrar_mensagem(verbos.erro().mensagem);
    }
}

} // namespace ui
