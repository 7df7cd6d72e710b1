#include "analysis/detectores.h"

#include "analysis/construcoes.h"
#include "services/funcoes_texto.h"

namespace analise {

const QList<Detector>& detectores_por_legenda()
{
    static const QList<Detector> tabela{
        {"espacos_em_branco", &OpcoesAnalise::chkEspacosDesnecessarios, FormaTexto::guardada,
         detectar_espacos_em_branco},
        {"pontos_finais", &OpcoesAnalise::chkErrosOCR, FormaTexto::guardada,
         detectar_pontos_finais},
        {"traducao_auto", &OpcoesAnalise::chkTraduAuto, FormaTexto::guardada,
         detectar_traducao_auto},
        {"linhas", &OpcoesAnalise::chkLineDetect, FormaTexto::sem_marcas, detectar_linhas},
        {"ocr", &OpcoesAnalise::chkErrosOCR, FormaTexto::sem_marcas, detectar_OCR_erros},
        {"espacos_entre_numeros", &OpcoesAnalise::chkRemoverEspacosEntreNr, FormaTexto::sem_marcas,
         remover_espacos_entre_numeros},
        {"numeros_letras", &OpcoesAnalise::chkNrMisturadosLetras, FormaTexto::sem_marcas,
         procurar_numeros_misturados_com_letras},
        {"acentos", &OpcoesAnalise::chkAcentosErrados, FormaTexto::sem_pontos, procurar_acentos},
        {"apostrofes", &OpcoesAnalise::chkSubstituirPeliculas, FormaTexto::sem_pontos,
         corrigir_apostrofes},
        {"percentagens", &OpcoesAnalise::cbErrosPercent, FormaTexto::sem_pontos,
         detectar_percentagens},
        {"construcoes", &OpcoesAnalise::construcoes, FormaTexto::sem_marcas, detectar_construcoes},
    };
    return tabela;
}

QString sem_marcas(const QString& texto, const OpcoesAnalise& opcoes)
{
    // Most subtitles hold no marks: they keep their text without a copy.
    QString t = texto;
    if (opcoes.ignorar_chavetas && t.contains(u'{'))
        t = servicos::remover_entre_marcas(t, u"{", u"}", servicos::ModoMarcas::espacos);
    if (opcoes.ignorar_tags && t.contains(u'<'))
        t = servicos::remover_entre_marcas(t, u"<", u">", servicos::ModoMarcas::espacos);
    return t;
}

QString texto_na_forma(FormaTexto forma, const QString& guardada, const QString& sem_marcas)
{
    switch (forma) {
    case FormaTexto::guardada:
        return guardada;
    case FormaTexto::sem_marcas:
        return sem_marcas;
    case FormaTexto::sem_pontos: {
        QString t = sem_marcas;
        t.replace(u'.', u' ').replace(u':', u' ');
        return t;
    }
    }
    return guardada;
}

} // namespace analise
