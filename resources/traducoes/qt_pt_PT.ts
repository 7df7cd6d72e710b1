<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Qt's own texts in the dialogs and buttons the program shows, in European Portuguese. -->
<TS version="2.1" language="pt_PT">
<context>
    <name>QPlatformTheme</name>
    <message><source>OK</source><translation>OK</translation></message>
    <message><source>Save</source><translation>Guardar</translation></message>
    <message><source>Save All</source><translation>Guardar tudo</translation></message>
    <message><source>Open</source><translation>Abrir</translation></message>
    <message><source>&amp;Yes</source><translation>&amp;Sim</translation></message>
    <message><source>Yes to &amp;All</source><translation>Sim para &amp;todos</translation></message>
    <message><source>&amp;No</source><translation>&amp;Não</translation></message>
    <message><source>N&amp;o to All</source><translation>Nã&amp;o para todos</translation></message>
    <message><source>Abort</source><translation>Abortar</translation></message>
    <message><source>Retry</source><translation>Tentar de novo</translation></message>
    <message><source>Ignore</source><translation>Ignorar</translation></message>
    <message><source>Close</source><translation>Fechar</translation></message>
    <message><source>Cancel</source><translation>Cancelar</translation></message>
    <message><source>Discard</source><translation>Descartar</translation></message>
    <message><source>Help</source><translation>Ajuda</translation></message>
    <message><source>Apply</source><translation>Aplicar</translation></message>
    <message><source>Reset</source><translation>Repor</translation></message>
    <message><source>Restore Defaults</source><translation>Repor predefinições</translation></message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message><source>&amp;OK</source><translation>&amp;OK</translation></message>
    <message><source>&amp;Save</source><translation>&amp;Guardar</translation></message>
    <message><source>&amp;Cancel</source><translation>&amp;Cancelar</translation></message>
    <message><source>&amp;Close</source><translation>&amp;Fechar</translation></message>
    <message><source>Close without Saving</source><translation>Fechar sem guardar</translation></message>
</context>
<context>
    <name>QMessageBox</name>
    <message><source>Show Details...</source><translation>Mostrar pormenores...</translation></message>
    <message><source>Hide Details...</source><translation>Esconder pormenores...</translation></message>
</context>
</TS>
