// SPDX-License-Identifier: GPL-3.0-or-later
// Gives a Wine prefix a printer of its own, the default one, whose printouts
// land in a file: Wine's PostScript driver with the PPD given, on a port that
// Wine's spooler setting sends to a Unix file. Run under Wine:
//   test_printer.exe PPD_FILE PRINTOUT_FILE
// PPD_FILE is a Windows path (Z:\...), PRINTOUT_FILE a Unix path; each job
// replaces the file. Run again, it keeps the printer and changes the file.
#include <stdio.h>
#include <wchar.h>
#include <windows.h>
#include <winspool.h>

static const wchar_t PrinterName[] = L"Orvanta Test Printer";
// Not "CUPS:" or "LPR:": Wine drops such printers when CUPS does not know them.
static const wchar_t PortName[] = L"ORVANTA-TEST:";

static int failed(const char *what)
{
    fprintf(stderr, "test_printer: %s failed with error %lu\n", what, GetLastError());
    return 1;
}

int wmain(int argc, wchar_t **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: test_printer.exe PPD_FILE PRINTOUT_FILE\n");
        return 2;
    }

    // Wine's driver reads the PPD from the driver's data file, copied into
    // the prefix's driver folder.
    DRIVER_INFO_3W driver = {0};
    driver.cVersion = 3;
    driver.pName = (wchar_t *)PrinterName;
    driver.pDriverPath = L"wineps.drv";
    driver.pConfigFile = L"wineps.drv";
    driver.pDataFile = argv[1];
    driver.pDefaultDataType = L"RAW";
    if (!AddPrinterDriverExW(NULL, 3, (BYTE *)&driver, APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY)
        && GetLastError() != ERROR_PRINTER_DRIVER_ALREADY_INSTALLED)
        return failed("AddPrinterDriverEx");

    // Wine copies a finished job to the Unix file its spooler setting names
    // for the printer's port.
    HKEY spooler;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\Printing\\Spooler", 0, NULL, 0, KEY_SET_VALUE, NULL,
                        &spooler, NULL)
        != ERROR_SUCCESS)
        return failed("RegCreateKeyEx");
    const LONG set = RegSetValueExW(spooler, PortName, 0, REG_SZ, (const BYTE *)argv[2],
                                    (DWORD)((wcslen(argv[2]) + 1) * sizeof(wchar_t)));
    RegCloseKey(spooler);
    if (set != ERROR_SUCCESS)
        return failed("RegSetValueEx");

    PRINTER_INFO_2W printer = {0};
    printer.pPrinterName = (wchar_t *)PrinterName;
    printer.pPortName = (wchar_t *)PortName;
    printer.pDriverName = (wchar_t *)PrinterName;
    // The driver writes PostScript itself, RAW to the spooler; Wine's own
    // print processor for it takes only EMF spool files.
    printer.pPrintProcessor = L"winprint";
    printer.pDatatype = L"RAW";
    printer.pComment = L"Printouts for the tests";
    printer.Attributes = PRINTER_ATTRIBUTE_LOCAL;
    HANDLE added = AddPrinterW(NULL, 2, (BYTE *)&printer);
    if (added)
        ClosePrinter(added);
    else if (GetLastError() != ERROR_PRINTER_ALREADY_EXISTS)
        return failed("AddPrinter");

    if (!SetDefaultPrinterW(PrinterName))
        return failed("SetDefaultPrinter");
    return 0;
}
