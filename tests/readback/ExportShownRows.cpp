// Writes a set of submissions as the Submissions window exports it: the
// files are read by the window's own loader into the window's own table
// model, and the rows it shows go through the same export, so that the
// read-back test opens exactly what a user's Export… writes.
//
//   formwren_export_shown_rows csv|jsonl|xlsx OUTPUT FILE...
//
// Exit status 0 when the file was written, 1 when a file could not be read
// or the export failed (the reason on standard error), 2 for a usage error.

#include "SubmissionsLoader.h"
#include "SubmissionsModel.h"
#include "TableExport.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <map>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const std::map<QString, submissionset::ExportFormat> formats{
        {QStringLiteral("csv"), submissionset::ExportFormat::Csv},
        {QStringLiteral("jsonl"), submissionset::ExportFormat::JsonLines},
        {QStringLiteral("xlsx"), submissionset::ExportFormat::Xlsx}};
    const QStringList arguments = app.arguments();
    if (arguments.size() < 4 || !formats.count(arguments.at(1))) {
        std::fprintf(stderr, "usage: formwren_export_shown_rows csv|jsonl|xlsx OUTPUT FILE...\n");
        return 2;
    }
    SubmissionsModel model;
    SubmissionsLoader loader;
    int status = 0;
    QObject::connect(&loader, &SubmissionsLoader::batchRead,
                     [&model](std::shared_ptr<submissionset::Batch> batch) { model.append(std::move(*batch)); });
    QObject::connect(&loader, &SubmissionsLoader::finished,
                     [&](bool completed, const QStringList &problems, const submissions::SourceCounts &) {
                         for (const QString &problem : problems)
                             std::fprintf(stderr, "formwren_export_shown_rows: %s\n", qPrintable(problem));
                         status = completed && problems.isEmpty() ? 0 : 1;
                         app.quit();
                     });
    loader.start(arguments.mid(3));
    app.exec();
    if (status != 0)
        return status;

    model.resort();
    QFile out(arguments.at(2));
    try {
        const std::string bytes = submissionset::exportRows(model.rows(), model.shownRows(),
                                                            formats.at(arguments.at(1)));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())
            || !out.flush()) {
            std::fprintf(stderr, "formwren_export_shown_rows: %s: %s\n", qPrintable(out.fileName()),
                         qPrintable(out.errorString()));
            return 1;
        }
    } catch (const submissionset::ExportError &error) {
        std::fprintf(stderr, "formwren_export_shown_rows: %s: %s\n", qPrintable(out.fileName()), error.what());
        return 1;
    }
    return 0;
}
