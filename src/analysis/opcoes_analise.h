#pragma once

// The option boxes and flags an examination reads, copied once when a run starts.

namespace analise {

struct OpcoesAnalise {
    // Gates of the rule-free detectors (default ticked, except the hidden translation box).
    bool chkEspacosDesnecessarios = true;
    bool chkErrosOCR = true;
    bool chkTraduAuto = false;
    bool chkLineDetect = true;
    bool chkRemoverEspacosEntreNr = true;
    bool chkNrMisturadosLetras = true;
    bool chkAcentosErrados = true;
    bool chkSubstituirPeliculas = true;
    bool cbErrosPercent = true;
    // Detectors of constructions, each gated by its rule category; set from the categories when
    // the rules are loaded (off in the quiet run, which loads one table).
    bool construcoes_gerundio = false;     ///< cbPalavrasGerundio
    bool construcoes_frase = false;        ///< chkConstFrase
    bool construcoes_erros_comuns = false; ///< chkErrosComuns
    bool construcoes_acentos = false;      ///< chkFaltaAcentuacao
    bool construcoes_ocr = false;          ///< chkErrosOCR
    bool construcoes = false;              ///< any of the five
    // The other-errors pass after the last subtitle.
    bool chkOutrosErros = true;
    bool modo_profundo = false;
    // The run itself: dictionary mode and the spans blanked before searching.
    bool chkDicionario = false;
    bool cbBr = false; ///< the dictionary also loads its "br" lists
    bool ignorar_chavetas = true;
    bool ignorar_tags = true;

    bool operator==(const OpcoesAnalise&) const = default;
};

} // namespace analise
